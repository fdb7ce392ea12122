/*
 * Checks several small services by setting what they read (saved preferences, remote config
 * values, the clock, reachability, the SDK level) and then asking for their answer. These inputs
 * sit behind static setters and keep their value until set again, so within a test each step
 * builds on the ones before it. Most answers are read straight after the change, while the push
 * topic and the audio slot also need frames or seconds to pass.
 */
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "platform/AndroidDevice.h"
#include "platform/RemoteConfig.h"
#include "support/ServicesFixture.h"
#include "game/services/SaveProgressReminder.h"
#include "game/services/TutorialConsent.h"

namespace {

using namespace game;

class MiscServicesTest : public test::ServicesTest {};

// No stored answer counts as on, but once the key exists only the integer 1 does. The string "1"
// reads as off, so the stored type matters as well as the value.
TEST_F(MiscServicesTest, TutorialsAreOnUnlessAnsweredOtherwise) {
    EXPECT_TRUE(TutorialConsent::IsTutorialsOn());
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [value, on] : cases) {
        engine::PlayerPrefs::SetInt("tutorial_on", value);
        EXPECT_EQ(TutorialConsent::IsTutorialsOn(), on) << value;
    }
    engine::PlayerPrefs::SetString("tutorial_on", "1");
    EXPECT_FALSE(TutorialConsent::IsTutorialsOn());
    engine::PlayerPrefs::DeleteKey("tutorial_on");
    EXPECT_TRUE(TutorialConsent::IsTutorialsOn());
}

TEST_F(MiscServicesTest, AndroidVersionIsReadOnceAndKept) {
    EXPECT_EQ(AndroidVersion::SdkInt(), 34);
    platform::AndroidDevice::SetSdkInt(31);
    EXPECT_EQ(AndroidVersion::SdkInt(), 34);
    // Dropping the kept value is what lets the next read see 31; without it SdkInt() would go on
    // answering 34.
    AndroidVersion::ResetForTests();
    EXPECT_EQ(AndroidVersion::SdkInt(), 31);
}

TEST_F(MiscServicesTest, SaveReminderFollowsItsRemoteSwitchesLevelsAndDailyCap) {
    engine::WallClock::Set(engine::DateTime::FromParts(2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::WallClock::SetLocalOffset({});
    CompleteFirstFetch();
    platform::RemoteConfig::SetRemoteValue("social_login_config", std::string("{\"promoEnabled\":false}"));
    CoreAccess::SetCurrentLevel(10);
    EXPECT_FALSE(SaveProgressReminder::ShouldShow());
    // This config leaves out promoEnabled and the reminder can show again, so a missing switch
    // counts as on.
    platform::RemoteConfig::SetRemoteValue("social_login_config", std::string("{\"promoFirstLevel\":3,\"promoRepeatLevels\":5}"));
    CoreAccess::SetCurrentLevel(2);
    EXPECT_FALSE(SaveProgressReminder::ShouldShow());
    CoreAccess::SetCurrentLevel(10);
    ASSERT_TRUE(SaveProgressReminder::ShouldShow());
    // Records both the level (10) and the day. The level 20 check then fails on the day alone, as
    // 20 - 10 is well over the 5 levels needed.
    SaveProgressReminder::MarkShown();
    CoreAccess::SetCurrentLevel(20);  // far enough, but today's one reminder was shown
    EXPECT_FALSE(SaveProgressReminder::ShouldShow());
    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    // Asking does not count as showing: the last shown level stays 10, so level 14 below is 4
    // levels away and falls short of 5.
    EXPECT_TRUE(SaveProgressReminder::ShouldShow());
    CoreAccess::SetCurrentLevel(14);  // only 4 levels since the last one
    EXPECT_FALSE(SaveProgressReminder::ShouldShow());
}

TEST_F(MiscServicesTest, NetworkCheckShowsTheRightNoticeWhenOffline) {
    NetworkPopup& popup = NetworkPopup::Instance();
    EXPECT_EQ(&NetworkPopup::Instance(), &popup);
    EXPECT_TRUE(popup.CheckConnection(true));
    EXPECT_FALSE(popup.isShown());
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    // The argument picks the text: true gives the "_rew" key, false the plain one. The second
    // offline call swaps the text while the popup is already up.
    EXPECT_FALSE(popup.CheckConnection(true));
    EXPECT_EQ(popup.shownBodyKey(), "network_popup_body_rew");
    ASSERT_TRUE(popup.bodyText) << "made from its prefab";
    EXPECT_EQ(popup.bodyText->text(), "Connect to the internet to go on playing.");
    EXPECT_TRUE(popup.popUpPanel->activeSelf());
    EXPECT_FALSE(popup.CheckConnection(false));
    EXPECT_EQ(popup.shownBodyKey(), "network_popup_body");
}

TEST_F(MiscServicesTest, PushTopicFollowsTheInGameSwitch) {
    kit::ZelvoFirebaseService::ResetForTests();
    FirebaseController::BindToZelvoFirebase();
    engine::GameObject::Create("Firebase")->AddComponent<FirebaseController>();
    Frames(1);
    test::StartKitFirebase();
    LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::Granted);
    FCMNotificationManager::InitFCM2();
    // A granted permission is not enough while notifications_on is unset. InitFCM2 weighs both on
    // each call, and it also leaves the topic once the switch is back at 0.
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
    engine::PlayerPrefs::SetInt("notifications_on", 1);
    FCMNotificationManager::InitFCM2();
    EXPECT_TRUE(FCMNotificationManager::IsSubscribed());
    engine::PlayerPrefs::SetInt("notifications_on", 0);
    FCMNotificationManager::InitFCM2();
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
}

TEST_F(MiscServicesTest, AudioAdSlotsComeAtTheirLevels) {
    auto* controller = engine::GameObject::Create("AudioAds")->AddComponent<AudioAdsController>();
    const std::pair<int, bool> cases[] = {{3, false}, {4, false}, {6, true}, {12, true}, {13, false}};
    for (auto [level, due] : cases) {
        CoreAccess::SetCurrentLevel(level);
        controller->ShowAudioAd();
        EXPECT_EQ(controller->slotRunning(), due) << level;
        // Lets the slot run out. Otherwise the slot opened at level 12 would still be running when
        // level 13 expects none.
        Seconds(31);
    }
    // A ratio of 0 turns the slots off: level 12, due in the table above, now opens none.
    platform::RemoteConfig::SetRemoteValue("odeeo_ratio", int64_t{0});
    CoreAccess::SetCurrentLevel(12);
    controller->ShowAudioAd();
    EXPECT_FALSE(controller->slotRunning());
}

}  // namespace
