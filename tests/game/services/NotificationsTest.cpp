// The reminders' dates and texts, the permission flow after the asking level, the switch and
// the push topic, on the notification package's and the push service's stand-ins.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/AndroidDevice.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"
#include "support/ServicesFixture.h"

namespace {

using namespace game;
using engine::DateTime;
using platform::AndroidDevice;
using platform::LocalNotifications;
using Answer = AndroidDevice::PermissionAnswer;

class NotificationsTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Without an offset local time equals UTC, so the hours given to SetNow are the same hours
        // the reminder dates are compared with.
        engine::WallClock::SetLocalOffset({});
        // The push service's dependencies as the kit reports them once Firebase started.
        kit::ZelvoFirebaseService::ResetForTests();
        // The controller exists, is bound and has had a frame before the kit's Firebase is
        // started, so it is in place when the start is reported.
        auto* firebase = engine::GameObject::Create("FirebaseController");
        firebase->AddComponent<FirebaseController>();
        FirebaseController::BindToZelvoFirebase();
        Frames(1);
        test::StartKitFirebase();
        manager = engine::GameObject::Create("DataManager")->AddComponent<LocalNotificationManager>();
        // The dispatcher can outlive a test, so it is created only when there is none.
        if (!kit::ThreadDispatcher::Instance()) kit::ThreadDispatcher::Init();
    }
    void SetNow(int year, int month, int day, int hour, int minute) {
        engine::WallClock::Set(DateTime::FromParts(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc));
    }
    // Returns null when nothing is scheduled under the id. The pointer leads into the schedule
    // itself, so fetch it again after anything that cancels or replaces reminders.
    static const LocalNotifications::Notification* Reminder(int id) {
        auto it = LocalNotifications::Scheduled().find(id);
        return it == LocalNotifications::Scheduled().end() ? nullptr : &it->second;
    }
    // One of the three reminder texts of the current language.
    static bool HasText(const std::string& body) {
        // Which of the three texts a reminder carries is not fixed, so all are accepted. They are
        // looked up at the time of the call: after a switch to French only the French ones match.
        for (int i = 1; i <= 3; ++i)
            if (body == Strings::Get("noti_text" + std::to_string(i))) return true;
        return false;
    }
    LocalNotificationManager* manager = nullptr;
};

// 2026-03-02 is a Monday; the table walks a week and the hours around 17:00 and 18:00.
TEST_F(NotificationsTest, RemindersFallOnTheirDaysAndNeverInThePast) {
    // day, hour and minute give the current time in March 2026; weekly and daily are the dates
    // expected from it.
    struct Case { int day, hour, minute; DateTime weekly, daily; };
    auto at = [](int day, int hour, int minute = 0) { return DateTime::FromParts(2026, 3, day, hour, minute); };
    const Case cases[] = {
        {2, 10, 0, at(6, 17), at(3, 17)},      // Monday: this Friday; Tuesday
        {5, 9, 0, at(6, 17), at(7, 17)},       // Thursday: Friday; Friday skipped to Saturday
        {6, 16, 59, at(6, 17), at(7, 17)},     // Friday before five: today
        {6, 17, 0, at(13, 17), at(7, 17)},     // Friday at five: next week, not now
        {6, 17, 30, at(13, 17), at(7, 17)},    // Friday between five and six: not in the past
        {6, 18, 0, at(13, 17), at(7, 17)},     // Friday evening
        {7, 12, 0, at(13, 17), at(8, 17)},     // Saturday: next Friday; Sunday
    };
    for (const Case& c : cases) {
        SetNow(2026, 3, c.day, c.hour, c.minute);
        DateTime now = engine::WallClock::Now();
        // 5 is Friday, counting from Sunday as 0. At exactly 17:00 the date already moves on a
        // week, from the 6th to the 13th, because a reminder must lie strictly after now.
        DateTime weekly = LocalNotificationManager::GetClosestSpecificDayOfWeek(5);
        EXPECT_EQ(weekly, c.weekly) << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_GT(weekly, now);
        auto daily = LocalNotificationManager::GetDailyNotificationsTime();
        // The 17:00 entry skips Fridays, when the weekly reminder comes at the same hour: from
        // Thursday the 5th it goes to Saturday the 7th. The two earlier entries below do not skip
        // and fall on Friday the 6th.
        EXPECT_EQ(daily[2], c.daily) << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(daily[0], at(c.day + 1, 9, 30));
        EXPECT_EQ(daily[1], at(c.day + 1, 13, 30));
    }
}

TEST_F(NotificationsTest, TheAskingLevelAsksOnceAndAGrantSchedulesBothRemindersFiveSecondsLater) {
    SetNow(2026, 3, 2, 10, 0);
    LocalNotificationManager::TryRequestNotificationPermissionForCompletedLevel(2);
    EXPECT_EQ(AndroidDevice::PermissionRequests(), 0) << "only the asking level asks";
    LocalNotificationManager::TryRequestNotificationPermissionForCompletedLevel(1);
    Frames(1);
    ASSERT_EQ(AndroidDevice::PendingPermissionRequest(), "android.permission.POST_NOTIFICATIONS");
    // An answer after 2 s counts as a real decision by the player. A refusal that comes at once is
    // treated differently, see the refusal test.
    Seconds(2);
    AndroidDevice::AnswerPermissionRequest(Answer::Granted);
    // Completing the asking level again must not open a second request, even though the answer has
    // not yet had a frame to be handled.
    LocalNotificationManager::TryRequestNotificationPermissionForCompletedLevel(1);
    Frames(2);
    EXPECT_EQ(AndroidDevice::PermissionRequests(), 1);
    // A grant given through the dialog also turns on the in-game switch, which the reminders and
    // the push topic both depend on.
    EXPECT_TRUE(LocalNotificationManager::IsInGameNotificationsEnabled());
    EXPECT_EQ(AndroidDevice::NotificationSettingsOpened(), 0);
    ASSERT_TRUE(LocalNotifications::Initialized());
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].id, "repetitive_notifications");
    EXPECT_EQ(LocalNotifications::Channels()[0].name, "Remindings");
    // The reminders come 5 s after the grant: 4.5 s is still too early, and one more second makes
    // 5.5.
    Seconds(4.5);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << "scheduled before the 5 s";
    Seconds(1);
    // GetDailyNotificationsTime gives three times, but only the 17:00 one is scheduled, under id
    // 3, beside the weekly reminder under id 0.
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    const auto* weekly = Reminder(0);
    const auto* daily = Reminder(3);
    ASSERT_TRUE(weekly && daily);
    EXPECT_EQ(weekly->deliveryTime, DateTime::FromParts(2026, 3, 6, 17, 0));
    // The weekly reminder repeats by itself, whereas the daily one is delivered once and needs a
    // later start of the game to be set again.
    EXPECT_TRUE(weekly->reschedule);
    EXPECT_EQ(daily->deliveryTime, DateTime::FromParts(2026, 3, 3, 17, 0));
    EXPECT_FALSE(daily->reschedule);
    for (const auto* n : {weekly, daily}) {
        EXPECT_EQ(n->title, "Pelmora 3");
        EXPECT_EQ(n->subtitle, "Zelvo Games");
        EXPECT_EQ(n->channelId, "repetitive_notifications");
        EXPECT_EQ(n->smallIcon, "icon_small");
        EXPECT_EQ(n->largeIcon, "icon_large");
        EXPECT_TRUE(n->autoCancel);
        EXPECT_TRUE(HasText(n->body)) << n->body;
    }
}

TEST_F(NotificationsTest, ALanguageChangeReplacesBothRemindersWithTheNewTexts) {
    engine::PlayerPrefs::SetInt("att_notif_fcm", 1);
    AndroidDevice::SetNotificationPermissionGranted(true);
    LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::Granted);
    LocalNotificationManager::SetInGameNotificationsEnabled(true);
    // Without this registration a language change would leave the reminders in the old language.
    LocalNotificationManager::RegisterNotificationLanguageListener();
    Seconds(5.5);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    // A copy, because the language change replaces the entry that Reminder(0) points to.
    const std::string english = Reminder(0)->body;
    // The replacement happens inside this call, without the 5 s wait of a first scheduling, so the
    // checks follow directly.
    Strings::setCurLang(Language::FR);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u) << "the old reminders stay beside the new";
    for (int id : {0, 3}) {
        EXPECT_TRUE(HasText(Reminder(id)->body)) << Reminder(id)->body;
        EXPECT_NE(Reminder(id)->body, english);
    }
    // The language is shared by the whole process, so English is put back for the tests that
    // follow.
    Strings::setCurLang(Language::EN);
}

TEST_F(NotificationsTest, StartsDoNotPileUpReminders) {
    SetNow(2026, 3, 6, 17, 20);  // a Friday after five: the weekly reminder is next week's
    AndroidDevice::SetNotificationPermissionGranted(true);
    LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::Granted);
    // Written straight to the preferences, as if the switch had been turned on in an earlier
    // session, so that only the starts below schedule anything.
    engine::PlayerPrefs::SetInt("notifications_on", 1);
    for (int start = 0; start < 3; ++start) {
        manager->InitializeNotifications();
        Seconds(5.5);
    }
    // Three starts with two reminders each make 6 calls, yet only 2 entries remain, because each
    // start uses the same ids again.
    EXPECT_EQ(LocalNotifications::ScheduleCalls(), 6);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_EQ(Reminder(0)->deliveryTime, DateTime::FromParts(2026, 3, 13, 17, 0));
}

TEST_F(NotificationsTest, ARefusalLeavesTheSwitchOffAndAnInstantOneOpensTheSettings) {
    // The time until the answer decides, not its kind: a plain refusal after 2 s leaves the
    // settings closed, one after 0.2 s opens them. Android refuses at once, without a dialog, when
    // it may no longer ask, so the settings are then the only way left to grant it.
    struct Case { Answer answer; double after; int settingsOpened; };
    const Case cases[] = {{Answer::Denied, 2.0, 0}, {Answer::DeniedAndDontAskAgain, 0.1, 1}, {Answer::Denied, 0.2, 1}};
    for (const Case& c : cases) {
        // Puts the flow back to the undecided state; after the first refusal the later rounds
        // would otherwise not ask again.
        LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::ShouldAsk);
        // Also clears the count of opened settings, so the third case expects 1 and not 2.
        AndroidDevice::ResetForTests();
        manager->InitializeNotifications();
        Frames(1);
        Seconds(c.after);
        AndroidDevice::AnswerPermissionRequest(c.answer);
        Frames(2);
        EXPECT_EQ(LocalNotificationManager::NotificationPermission(), LocalNotificationManager::PermissionType::Denied);
        EXPECT_FALSE(LocalNotificationManager::IsInGameNotificationsEnabled());
        EXPECT_EQ(AndroidDevice::NotificationSettingsOpened(), c.settingsOpened) << c.after;
        // Longer than the 5 s delay, so a reminder scheduled in spite of the refusal would show up
        // here.
        Seconds(6);
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    }
}

// Below API 33 the permission is granted at once, but the switch stays off until the player
// turns it on in the settings: nothing is scheduled and the topic stays unsubscribed.
TEST_F(NotificationsTest, OldAndroidGrantsButLeavesTheSwitchOff) {
    AndroidDevice::SetSdkInt(31);
    manager->InitializeNotifications();
    Seconds(6);
    EXPECT_EQ(LocalNotificationManager::NotificationPermission(), LocalNotificationManager::PermissionType::Granted);
    // Before API 33 Android has no runtime permission for notifications, so there is nothing to
    // ask for.
    EXPECT_EQ(AndroidDevice::PermissionRequests(), 0);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // Even with the permission granted, the topic waits for the switch.
    FCMNotificationManager::InitFCM2();
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
    // The switch does both jobs: turning it on joins the topic and schedules the reminders after
    // the delay, turning it off below cancels them and leaves the topic at once.
    LocalNotificationManager::SetInGameNotificationsEnabled(true);
    Seconds(6);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_TRUE(FCMNotificationManager::IsSubscribed());
    LocalNotificationManager::SetInGameNotificationsEnabled(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
}

// The permission withdrawn in the background: on return the switch goes off and the topic is
// left; coming back from the system settings with a grant turns everything on.
TEST_F(NotificationsTest, ResumeFollowsTheSystemPermission) {
    AndroidDevice::SetNotificationPermissionGranted(true);
    LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::Granted);
    LocalNotificationManager::SetInGameNotificationsEnabled(true);
    Seconds(6);
    ASSERT_TRUE(FCMNotificationManager::IsSubscribed());
    AndroidDevice::SetNotificationPermissionGranted(false);
    // false means the app has come back to the front. The system permission is compared with the
    // stored one here, since it can change while the game is in the background.
    manager->OnApplicationPause(false);
    EXPECT_EQ(LocalNotificationManager::NotificationPermission(), LocalNotificationManager::PermissionType::Denied);
    EXPECT_FALSE(LocalNotificationManager::IsInGameNotificationsEnabled());
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u) << "what was scheduled stays";

    // Empties the schedule, so that the two reminders counted at the end can only come from the
    // return with a grant.
    LocalNotifications::CancelAll();
    // Opening the settings from the game is what makes the next return count as coming back from
    // them. Both the focus and the pause callback are tried as that return.
    LocalNotificationManager::OpenNotificationSettings();
    manager->OnApplicationFocus(true);  // back, still refused
    EXPECT_FALSE(LocalNotificationManager::IsInGameNotificationsEnabled());
    LocalNotificationManager::OpenNotificationSettings();
    AndroidDevice::SetNotificationPermissionGranted(true);
    manager->OnApplicationPause(false);
    EXPECT_TRUE(LocalNotificationManager::IsInGameNotificationsEnabled());
    EXPECT_TRUE(FCMNotificationManager::IsSubscribed());
    // No seconds pass before this check: coming back with a grant schedules both reminders
    // directly, without the 5 s delay.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
}

TEST_F(NotificationsTest, PushLogsFailuresAndNeverTheToken) {
    AndroidDevice::SetNotificationPermissionGranted(true);
    LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::Granted);
    engine::PlayerPrefs::SetInt("notifications_on", 1);
    platform::PushMessaging::SetFailure("no network");
    // Permission and switch are both in order, so only the failure set above can keep the topic
    // from being joined.
    FCMNotificationManager::InitFCM2();
    Frames(1);
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
    // The failure is logged as a warning together with its reason and is not passed on to the
    // caller.
    EXPECT_TRUE(logs().Contains("FCM subscribe failed: no network", engine::LogType::Warning));
    // Hands a token to the handler directly; it may log that one arrived, but the token itself
    // must not appear in the log.
    FCMNotificationManager::OnTokenReceived("secret-token-123");
    EXPECT_FALSE(logs().Contains("secret-token-123"));
    // Without a decided permission the push service is not touched.
    platform::PushMessaging::SetFailure("");
    // The failure was cleared first and the switch is still on, so the undecided permission alone
    // has to keep the topic unsubscribed.
    LocalNotificationManager::SetNotificationPermission(LocalNotificationManager::PermissionType::ShouldAsk);
    FCMNotificationManager::InitFCM2();
    EXPECT_FALSE(FCMNotificationManager::IsSubscribed());
}

}  // namespace
