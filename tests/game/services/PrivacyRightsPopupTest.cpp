// The privacy rights popup from the settings screen of the started game, against the loopback
// back end: its pages by taps and by the back key, the Player ID, and the deletion through the
// kit with the game's cloud hook.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/services/PrivacyRightsPopup.h"
#include "game/services/ServicesStartup.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "platform/Attribution.h"
#include "platform/Clipboard.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/InputScript.h"
#include "support/HomeStartTest.h"
#include "support/ServicesFixture.h"

namespace {

using game::PrivacyRightsPopup;
using Page = PrivacyRightsPopup::Page;
const std::string Pages = "PrivacyRightsPopup/Background/Window/Pages/";

class PrivacyRightsPopupTest : public test::HomeStartTest {
protected:
    void StartAndOpen() {
        StartToHome([] {
            platform::Attribution::SetAdid("adid-1");  // the device id the account is registered with
            platform::ConsentInformation::SetAnswer({platform::AnswerMode::AtOnce});
        });
        if (HasFatalFailure()) return;
        // The account's files are written on a worker before the main thread learns it is signed in;
        // the deletion asks for both.
        ASSERT_TRUE(WaitFor([] {
            return kit::ZelvoPrivacy::UserId().has_value() && kit::ZelvoApi::AuthenticationService().IsAuthenticated();
        }, 20)) << "no device account";
        ASSERT_TRUE(Load("Settings"));
        test::Tap(Find("Canvas/PrivacyButton"));
        Frames(2);
        ASSERT_TRUE(PrivacyRightsPopup::IsOpen());
    }
    static PrivacyRightsPopup* Popup() { return PrivacyRightsPopup::Open(); }
    void TapPage(const std::string& path) {
        test::Tap(Find(Pages + path));
        Frames(1);
    }
    std::string TextOf(const std::string& path) { return Get<engine::Text>(Pages + path)->text(); }
};

TEST_F(PrivacyRightsPopupTest, RightsDeleteConfirmYesDeletesTheAccountAndTheCloudCopy) {
    StartAndOpen();
    EXPECT_EQ(Popup()->page(), Page::Rights);
    EXPECT_EQ(TextOf("Rights/PlayerId"), *kit::ZelvoPrivacy::UserId());
    EXPECT_TRUE(Get<engine::Button>(Pages + "Rights/CopyIdButton")->interactable);
    TapPage("Rights/CopyIdButton");
    EXPECT_EQ(platform::Clipboard::Text(), *kit::ZelvoPrivacy::UserId());
    EXPECT_EQ(TextOf("Rights/CopiedToast/Text"), "ID copied");
    Seconds(1.6);
    EXPECT_EQ(engine::GameObject::Find(Pages + "Rights/CopiedToast"), nullptr) << "the copied note stays";

    TapPage("Rights/DeleteAccountButton");
    ASSERT_EQ(Popup()->page(), Page::Delete);
    EXPECT_EQ(TextOf("Delete/Line1"), "<color=#CC4533>•</color> <indent=0.75em>All levels, progress and game data");
    TapPage("Delete/ContinueButton");
    ASSERT_EQ(Popup()->page(), Page::Confirm);
    test::Tap(Find(Pages + "Confirm/YesButton"));
    test::Tap(Find(Pages + "Confirm/YesButton"));  // a second tap while it runs
    EXPECT_TRUE(Popup()->deleting());
    EXPECT_EQ(TextOf("Confirm/YesButton/Label"), "Deleting\u2026");
    test::Back();  // ignored while the request runs
    ASSERT_TRUE(WaitFor([] { return !Popup()->deleting(); }, 30));
    ASSERT_EQ(Popup()->page(), Page::Completed);
    size_t deletions = 0, cloudDeletes = 0;
    for (const auto& r : backend->server.Requests()) {
        deletions += r.Path == "/v1/deletion-requests";
        cloudDeletes += r.Method == "DELETE" && r.Path == "/v1/wallet/pel3_progress_v1";
    }
    EXPECT_EQ(deletions, 1u) << "a double tap filed two requests";
    EXPECT_EQ(cloudDeletes, 1u) << "the game's cloud hook did not run";
    // Completed ignores the back key and hides the close button: only the restart leads on.
    test::Back();
    Frames(2);
    ASSERT_TRUE(PrivacyRightsPopup::IsOpen());
    EXPECT_EQ(Popup()->page(), Page::Completed);
    EXPECT_EQ(engine::GameObject::Find("PrivacyRightsPopup/Background/Window/CloseButton"), nullptr);
}

TEST_F(PrivacyRightsPopupTest, TheBackKeyStepsBackAndAFailedRequestShowsTheError) {
    StartAndOpen();
    EXPECT_TRUE(PrivacyRightsPopup::Show()) << "a second Show opens no second popup";
    Frames(1);
    TapPage("Rights/DeleteAccountButton");
    TapPage("Delete/KeepDataButton");
    EXPECT_EQ(Popup()->page(), Page::Rights);
    TapPage("Rights/DeleteAccountButton");
    TapPage("Delete/ContinueButton");
    test::Back();
    Frames(1);
    EXPECT_EQ(Popup()->page(), Page::Rights);
    TapPage("Rights/DeleteAccountButton");
    TapPage("Delete/ContinueButton");
    backend->server.SetAvailable(false);
    TapPage("Confirm/YesButton");
    ASSERT_TRUE(WaitFor([] { return !Popup()->deleting(); }, 30));
    EXPECT_EQ(Popup()->page(), Page::Confirm);
    EXPECT_EQ(TextOf("Confirm/Error"), "We couldn't send your request. Check your connection and try again.");
    EXPECT_EQ(TextOf("Confirm/YesButton/Label"), "Yes, delete my account");
    EXPECT_TRUE(Get<engine::Button>(Pages + "Confirm/YesButton")->interactable);
    backend->server.SetAvailable(true);
    test::Back();
    Frames(1);
    test::Back();
    Frames(2);
    EXPECT_FALSE(PrivacyRightsPopup::IsOpen());
}

TEST_F(PrivacyRightsPopupTest, ArabicBulletsAreRightAlignedAndTheDeleteRowFollowsItsSwitch) {
    SetRemote("rc_privacy_delete_account_enabled", false);
    StartAndOpen();
    EXPECT_EQ(engine::GameObject::Find(Pages + "Rights/DeleteAccountButton"), nullptr);
    Popup()->ShowPage(Page::Delete);
    game::Strings::setCurLang(game::Language::AR);
    Popup()->ShowPage(Page::Delete);
    // Plain bullets (the text is shaped for display, so the bullet's place follows the reading order).
    EXPECT_NE(TextOf("Delete/Line2").find("•"), std::string::npos);
    EXPECT_EQ(TextOf("Delete/Line2").find("CC4533"), std::string::npos);
    EXPECT_EQ(Get<engine::Text>(Pages + "Delete/Line2")->alignment, engine::TextAnchor::MiddleRight);
    game::Strings::setCurLang(game::Language::EN);
}

}  // namespace
