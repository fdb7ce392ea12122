// The player-tag panel against the loopback back end, driven through its input field and
// buttons: it reads the tag off the main thread, offers the change only for a new submitted
// text, sends it with the studio's company, and shows an error text when a request fails.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/TextInput.h"
#include "game/core/DataManager.h"
#include "game/services/DebugOptions.h"
#include "game/services/ServicesStartup.h"
#include "game/services/ZelvoStudioPlayerTagChangePanelController.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/Attribution.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/InputScript.h"
#include "support/KitStartTest.h"

namespace {

using Controller = game::ZelvoStudioPlayerTagChangePanelController;
using Panel = game::ZelvoStudioPlayerTagChangePanel;

// StartToHome has to come first in a test: OpenPanel needs the signed-in back end and the scene it
// leaves behind. It runs inside ASSERT_NO_FATAL_FAILURE, because an ASSERT that fails in a helper
// ends only the helper, and the test would carry on with a half-started game.
class PlayerTagPanelTest : public test::KitStartTest {
protected:
    void TearDown() override {
        // The controller and the text input are reached through static calls, so what one test
        // leaves in them would reach the next; both are cleared before the base class takes the
        // game down.
        Controller::ResetForTests();
        engine::TextInput::ResetForTests();
        KitStartTest::TearDown();
    }
    void StartToHome() {
        test::ResetGameServices();
        game::ServicesStartup::BeforeFirstScene();
        // The answers are put in place before the scene loads, since the start asks for them on
        // its way to Home.
        platform::Attribution::SetAnswer({platform::AnswerMode::AtOnce});
        platform::Attribution::SetAdid("adid-tag");  // the device id the account is registered with
        platform::ConsentInformation::SetAnswer({platform::AnswerMode::AtOnce});
        platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
        platform::RemoteConfig::SetFetchOutcome(true, 0.1);
        game::DataManager::playerData().SetLastReachedLevel(3);
        ASSERT_TRUE(Load("StartingScene"));
        kit::ThreadDispatcher::Init();
        ASSERT_TRUE(Until([&] { return ActiveScene() == "Home"; }, 20));
        // Being at Home does not mean being signed in, so sign-in is waited for separately. The &&
        // order matters: the authentication service is asked for only once the services exist.
        ASSERT_TRUE(WaitFor([] {
            return kit::ZelvoApi::IsServicesCreated() && kit::ZelvoApi::AuthenticationService().IsAuthenticated();
        }));
        // The start reads the tag once itself; a scripted answer must not go to that read.
        ASSERT_TRUE(WaitFor([] { return kit::ZelvoApi::UserTagService().HasTag(); }));
    }
    // The option, then the read's answer.
    Panel* OpenPanel() {
        // A helper that returns a value cannot use ASSERT, so a missing controller, a missing
        // panel or a read that never ends comes back as nullptr, and the caller asserts on it.
        game::DebugOptions::EnableChangeTagPanel();
        Controller* controller = Controller::Instance();
        if (!controller || !controller->playerTagChangePanel) return nullptr;
        Panel* panel = controller->playerTagChangePanel.get();
        if (!WaitFor([panel] { return !panel->isBusy(); })) return nullptr;
        return panel;
    }
    // Typed as a player does: a click into the field, the text, Return.
    void Submit(Panel* panel, const std::string& text) {
        engine::InputField* input = panel->inputField.get();
        test::Tap(input->gameObject());
        // The length is read once, before the first key, and each press removes one character:
        // "default" takes seven presses, an empty field none. The count is in bytes, which suits
        // the plain ASCII texts used here.
        for (size_t i = input->text().size(); i > 0; --i) test::PressKey(engine::KeyCode::Backspace);
        engine::TextInput::Type(text);
        Frames(1);
        test::PressKey(engine::KeyCode::Return);
        Frames(1);
    }
    static bool ErrorShown(Panel* panel) { return panel->errorText->gameObject()->activeSelf(); }
};

TEST_F(PlayerTagPanelTest, ReadsTheTagAndSendsANewOneOnlyWhenItDiffers) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    Panel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->currentTag, "default");
    EXPECT_EQ(panel->inputField->text(), "default");
    EXPECT_EQ(panel->inputField->textComponent->text(), "default");
    EXPECT_FALSE(panel->changeButton->interactable);
    EXPECT_FALSE(ErrorShown(panel));

    struct Case {
        const char* text;
        bool offersChange;
    };
    // Each row replaces the text of the row before. The empty text and "default", equal to the tag
    // read, offer nothing; "qa-ring 2" does and stays in the field for the send below.
    for (const Case& c : {Case{"", false}, Case{"default", false}, Case{"qa-ring 2", true}}) {
        Submit(panel, c.text);
        EXPECT_EQ(panel->inputField->text(), c.text);
        EXPECT_EQ(panel->changeButton->interactable, c.offersChange) << "\"" << c.text << "\"";
    }
    test::Tap(panel->changeButton->gameObject());
    // No frame runs between the tap and this check, so the panel must turn busy within the tap
    // itself.
    EXPECT_TRUE(panel->isBusy());
    EXPECT_FALSE(panel->changeButton->interactable) << "one send at a time";
    ASSERT_TRUE(WaitFor([panel] { return !panel->isBusy(); }));
    EXPECT_FALSE(ErrorShown(panel));
    EXPECT_EQ(panel->currentTag, "default") << "the tag read stays until the next read";
    std::string sent;
    // The last matching POST wins. If none was sent, `sent` stays empty and the company check
    // fails, so this also proves that the request went out.
    for (const auto& request : backend->server.Requests())
        if (request.Method == "POST" && request.Path == "/v1/user-tags") sent = request.Target;
    EXPECT_NE(sent.find("company=ZelvoStudio"), std::string::npos) << sent;

    test::Tap(panel->closeButton->gameObject());
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    // Opening again starts a new read, which shows that the back end kept the tag; the old pointer
    // is replaced by what this opening returns.
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentTag, "qa-ring 2");
    EXPECT_EQ(panel->inputField->text(), "qa-ring 2");
}

TEST_F(PlayerTagPanelTest, AFailedRequestShowsAnErrorAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    backend->server.Script("GET", "/v1/user-tags", {400, R"({"message":"no"})", "application/json", {}}, 1);
    Panel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ErrorShown(panel));
    EXPECT_EQ(panel->errorText->text(), game::Strings::Get(Panel::ReadErrorKey));
    EXPECT_EQ(panel->inputField->text(), "");
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy()) << "the panel stays, with its way out";

    // The failed read left no tag and an empty field, yet a submitted text must still be offered
    // for sending.
    Submit(panel, "beta");
    ASSERT_TRUE(panel->changeButton->interactable);
    // Only the POST is scripted to fail here, so the error text has to change from the read's to
    // the save's, while the typed text stays for another try.
    backend->server.Script("POST", "/v1/user-tags", {400, R"({"message":"no"})", "application/json", {}}, 1);
    test::Tap(panel->changeButton->gameObject());
    ASSERT_TRUE(WaitFor([panel] { return !panel->isBusy(); }));
    EXPECT_TRUE(ErrorShown(panel));
    EXPECT_EQ(panel->errorText->text(), game::Strings::Get(Panel::SaveErrorKey));
    EXPECT_EQ(panel->inputField->text(), "beta");
    EXPECT_TRUE(panel->changeButton->interactable) << "it can be sent again";
}

}  // namespace
