// The settings screen through pointer taps: the switches flip the stored preferences and the
// mixer, a social link pays its remote bonus once on the return from the app and hides its
// icon, the share bonus likewise, addresses from remote configuration are checked before
// they are opened, and the support mail's values are exactly escaped.
#include <string>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/core/util/OutsideAddress.h"
#include "game/meta/SettingsPanel.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/MyAdManager.h"
#include "platform/AndroidDevice.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using platform::AndroidDevice;

class SettingsPanelTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        DataManager::playerData().SetCoins(0);
    }
    void Open() {
        ASSERT_TRUE(Load("Settings"));
        Seconds(0.2);
    }
    void TapAt(const std::string& path) { test::Tap(Find(path)); }
    void LeaveAndReturn() {
        engine().SetPaused(true);
        Frames(1);
        engine().SetPaused(false);
        Frames(1);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    std::string Sprite(const std::string& path) { return Get<engine::Image>(path)->sprite.name; }
    static int Coins() { return DataManager::playerData().Coins(); }
};

TEST_F(SettingsPanelTest, SoundAndMusicSwitchesFlipTheirPreferencesAndPictures) {
    Open();
    TapAt("Canvas/SoundButton");
    EXPECT_FALSE(game::AudioManager::SoundOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundOn", 1), 0);
    EXPECT_EQ(Sprite("Canvas/SoundButton"), "gray");
    TapAt("Canvas/MusicButton");
    EXPECT_FALSE(game::AudioManager::MusicOn());
    EXPECT_EQ(Sprite("Canvas/MusicButton"), "gray");
    TapAt("Canvas/SoundButton");
    EXPECT_TRUE(game::AudioManager::SoundOn());
    EXPECT_EQ(Sprite("Canvas/SoundButton"), "lime");
    EXPECT_EQ(AnalyticsEvents("c_settings"), 3);
    // A second visit shows what is stored.
    Open();
    EXPECT_EQ(Sprite("Canvas/SoundButton"), "lime");
    EXPECT_EQ(Sprite("Canvas/MusicButton"), "gray");
}

TEST_F(SettingsPanelTest, NotificationsNeedTheSystemPermissionFirst) {
    Open();
    TapAt("Canvas/NotificationButton");  // denied: the system settings open, nothing changes
    EXPECT_EQ(AndroidDevice::NotificationSettingsOpened(), 1);
    EXPECT_FALSE(game::SettingsPanel::IsNotificationsOn());
    EXPECT_EQ(Sprite("Canvas/NotificationButton"), "gray");
    AndroidDevice::SetNotificationPermissionGranted(true);
    LeaveAndReturn();
    TapAt("Canvas/NotificationButton");
    EXPECT_TRUE(game::SettingsPanel::IsNotificationsOn());
    EXPECT_EQ(Sprite("Canvas/NotificationButton"), "lime");
    // Withdrawn in the system while away: the switch goes off on the return.
    Seconds(0.2);
    EXPECT_EQ(game::LocalNotificationManager::NotificationPermission(), game::LocalNotificationManager::PermissionType::Granted);
    AndroidDevice::SetNotificationPermissionGranted(false);
    LeaveAndReturn();
    Seconds(0.2);
    EXPECT_FALSE(game::SettingsPanel::IsNotificationsOn());
    EXPECT_EQ(Sprite("Canvas/NotificationButton"), "gray");
}

// A bonus the remote settings set to nothing shows no number on its icons (no "x0").
TEST_F(SettingsPanelTest, ABonusOfNothingShowsNoNumber) {
    SetRemote("giving_bulb_social_media", int64_t{0});
    CompleteFirstFetch();
    Open();
    for (const char* icon : {"Canvas/Instagram/BonusIcon/Amount", "Canvas/ShareButton/BonusIcon/Amount"})
        EXPECT_EQ(Get<engine::Text>(icon)->text(), "") << icon;
}

TEST_F(SettingsPanelTest, ASocialLinkPaysItsBonusOnceOnTheReturnAndHidesItsIcon) {
    Open();
    EXPECT_EQ(Get<engine::Text>("Canvas/Instagram/BonusIcon/Amount")->text(), "x25");
    TapAt("Canvas/Instagram");
    ASSERT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_EQ(AndroidDevice::OpenedUrls()[0], "instagram://user?username=zelvogames");
    LeaveAndReturn();
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(Shown("Canvas/Instagram/BonusIcon"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("instagramClaimed"), 1);
    Seconds(1.1);  // the app was left: no web page after it
    EXPECT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    TapAt("Canvas/Instagram");
    LeaveAndReturn();
    EXPECT_EQ(Coins(), 25);
    Open();
    EXPECT_FALSE(Shown("Canvas/Instagram/BonusIcon"));
}

// Two links before one return: the first in the order is paid, the other at the next return.
TEST_F(SettingsPanelTest, OneReturnPaysOneLinkAndTheIntentFallsBackToTheWebPage) {
    Open();
    TapAt("Canvas/Tiktok");
    Seconds(1.1);  // the intent did not leave the game: the web page
    EXPECT_EQ(AndroidDevice::OpenedUrls().back(), "https://www.tiktok.com/@zelvogames");
    TapAt("Canvas/Facebook");
    LeaveAndReturn();
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(Shown("Canvas/Facebook/BonusIcon"));
    EXPECT_TRUE(Shown("Canvas/Tiktok/BonusIcon"));
    LeaveAndReturn();
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(Shown("Canvas/Tiktok/BonusIcon"));
}

TEST_F(SettingsPanelTest, ShareOpensTheSheetAndPaysOnce) {
    Open();
    TapAt("Canvas/ShareButton");
    ASSERT_EQ(AndroidDevice::SharedTexts().size(), 1u);
    EXPECT_EQ(AndroidDevice::SharedTexts()[0].title, "Pelmora 3");
    EXPECT_NE(AndroidDevice::SharedTexts()[0].text.find("https://pelmora.games/get"), std::string::npos);
    LeaveAndReturn();
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(Shown("Canvas/ShareButton/BonusIcon"));
}

// Remote addresses that are no https page and no known app intent are not opened.
TEST_F(SettingsPanelTest, UncheckedRemoteAddressesAreNotOpened) {
    SetRemote("social_media_url_rules",
              std::string(R"j({"facebook_intent": "javascript:alert(1)", "facebook_web_url": "http://evil.example/x"})j"));
    CompleteFirstFetch();
    Open();
    TapAt("Canvas/Facebook");
    Seconds(1.1);
    EXPECT_TRUE(AndroidDevice::OpenedUrls().empty());
    struct Case {
        const char* address;
        bool allowed;
    };
    for (auto [address, allowed] : {Case{"https://www.facebook.com/x", true}, Case{"fb://page/x", true},
                                    Case{"intent://x#Intent;end", false}, Case{"https://", false},
                                    Case{"https://a b", false}, Case{"file:///etc/passwd", false}})
        EXPECT_EQ(game::OutsideAddress::IsAllowed(address), allowed) << address;
}

TEST_F(SettingsPanelTest, TheSupportMailEscapesEveryValue) {
    engine::Application::setVersion("1.2&x=3");
    Open();
    TapAt("Canvas/SupportButton");
    Seconds(1.1);  // no attribution id within a second
    ASSERT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    const std::string& mail = AndroidDevice::OpenedUrls()[0];
    EXPECT_EQ(mail.rfind("mailto:support@pelmora.games?subject=FEEDBACK%2FSUGGESTION%20for%20PELMORA%203&body=", 0), 0u) << mail;
    std::string body = mail.substr(mail.find("&body=") + 6);
    EXPECT_EQ(body.find_first_of("&?=# \n/"), std::string::npos) << body;
    EXPECT_NE(body.find("1.2%26x%3D3"), std::string::npos);
    EXPECT_NE(body.find("Adjust%20ID%3A%20N%2FA"), std::string::npos) << body;
    EXPECT_EQ(game::SettingsPanel::MyEscapeURL("a&b?c=d#e f"), "a%26b%3Fc%3Dd%23e%20f");
}

TEST_F(SettingsPanelTest, AdStatsShowOnlyWhenRemoteConfigurationAllows) {
    Open();
    EXPECT_FALSE(Shown("Canvas/AdStatsButton"));
    SetRemote("show_adstats", true);
    CompleteFirstFetch();
    game::MyAdManager::SetInterstitialAdCount(7);
    Open();
    TapAt("Canvas/AdStatsButton");
    EXPECT_EQ(Get<engine::Text>("Canvas/AdStatsText")->text(), "Ads watched: 7");
    EXPECT_FALSE(Shown("Canvas/AdStatsButton/OnPanel"));
    EXPECT_FALSE(Get<engine::Button>("Canvas/AdStatsButton")->interactable);
    TapAt("Canvas/CloseButton");
    EXPECT_EQ(SettledScene(), "Home");
}

}  // namespace
