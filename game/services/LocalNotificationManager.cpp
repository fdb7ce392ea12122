/*
 * Schedules a weekly and a daily reminder while keeping the recorded permission, the in-game
 * switch and the system's own answer in step. Set-up is a coroutine on the instance:
 * CheckForAuthorization settles the permission, then the package is initialized and
 * ScheduleNotifications runs. App resume, the switch and a language change lead back to
 * ScheduleNotifications or ClearAllNotifications, which check their own conditions first. The
 * permission and the switch live in PlayerPrefs, so the static methods can work on them without an
 * instance; the local reminders need one.
 */
#include "game/services/LocalNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/AndroidVersion.h"
#include "game/services/FCMNotificationManager.h"
#include "game/services/FirebaseController.h"
#include "game/core/util/SingleInstance.h"
#include "platform/AndroidDevice.h"
#include "platform/LocalNotifications.h"

namespace game {
namespace {
// Counted from Sunday as 0. The weekly reminder falls on this day and the daily one avoids it.
constexpr int Friday = 5;
// Set when the player is sent to the system settings and cleared on the return. It lives in memory
// only, so a restarted process has forgotten it.
bool waitingForSettings = false;

using Package = platform::LocalNotifications;

// The id has to match the channelId put into each reminder: from API level 26 Android does not
// show a notification whose channel does not exist.
Package::Channel RepetitiveChannel() {
    Package::Channel c;
    c.id = std::string(LocalNotificationManager::ChannelId);
    c.name = "Remindings";
    c.description = "Reminds playing Pelmora 3.";
    c.popup = true;
    c.showsBadge = c.showsLights = c.vibrates = true;
    c.highPriority = false;
    c.publicOnLockScreen = true;
    return c;
}
}  // namespace

LocalNotificationManager* LocalNotificationManager::instance() { return SingleInstance<LocalNotificationManager>::Get(); }

bool LocalNotificationManager::IsInGameNotificationsEnabled() { return engine::PlayerPrefs::GetInt(InGameSwitchKey, 0) == 1; }

void LocalNotificationManager::SetInGameNotificationsEnabled(bool enabled) {
    // Stored first because ScheduleNotifications and the set-up routine read the switch back and
    // stop while it is off.
    engine::PlayerPrefs::SetInt(InGameSwitchKey, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
    LocalNotificationManager* self = instance();
    if (enabled) {
        // An initialized package can take the reminders at once; otherwise the whole set-up
        // routine runs, including the permission check. The push subscription below waits for
        // neither.
        if (self && Package::Initialized()) self->ScheduleNotifications();
        else if (self) self->InitializeNotifications();
        FCMNotificationManager::FCMSubscribe();
    } else {
        if (self) self->ClearAllNotifications();
        FCMNotificationManager::FCMUnSubscribe();
    }
}

bool LocalNotificationManager::IsSystemNotificationPermissionGranted() {
    // The runtime notification permission exists from API level 33 (Android 13), so there is
    // nothing to query below it.
    return platform::AndroidDevice::SdkInt() < 33 || platform::AndroidDevice::NotificationPermissionGranted();
}

void LocalNotificationManager::OpenNotificationSettings() {
    waitingForSettings = true;
    platform::AndroidDevice::OpenAppNotificationSettings();
}

bool LocalNotificationManager::waitingForSettingsReturn() { return waitingForSettings; }

// If the system says no, a recorded ShouldAsk stays, because the player has not answered yet; only
// an earlier grant turns into Denied. A grant leaves the in-game switch alone, so a player who
// turned it off keeps it off.
void LocalNotificationManager::SyncNotificationPermissionWithSystem() {
    if (IsSystemNotificationPermissionGranted()) {
        SetNotificationPermission(PermissionType::Granted);
    } else if (NotificationPermission() == PermissionType::Granted) {
        SetNotificationPermission(PermissionType::Denied);
        engine::PlayerPrefs::SetInt(InGameSwitchKey, 0);
    }
}

void LocalNotificationManager::HandleReturnFromNotificationSettings() {
    if (!waitingForSettings) return;
    // Cleared before the work below, so a second resume event for the same return takes the
    // ordinary path in SyncOnAppResume.
    waitingForSettings = false;
    SyncNotificationPermissionWithSystem();
    // Unlike an ordinary resume, returning with the permission also turns the switch on.
    if (IsSystemNotificationPermissionGranted()) {
        SetNotificationPermission(PermissionType::Granted);
        SetInGameNotificationsEnabled(true);
    }
}

void LocalNotificationManager::SyncOnAppResume() {
    if (waitingForSettings) {
        HandleReturnFromNotificationSettings();
        return;
    }
    SyncNotificationPermissionWithSystem();
    LocalNotificationManager* self = instance();
    if (!IsSystemNotificationPermissionGranted()) {
        if (self) self->ClearAllNotifications();
        FCMNotificationManager::FCMUnSubscribe();
    } else if (IsInGameNotificationsEnabled()) {
        if (self && Package::Initialized()) self->ScheduleNotifications();
        else if (self) self->InitializeNotifications();
        FCMNotificationManager::FCMSubscribe();
    }
}

LocalNotificationManager::PermissionType LocalNotificationManager::NotificationPermission() {
    int v = engine::PlayerPrefs::GetInt(PermissionKey, 0);
    // A missing key, 0 or an unexpected number reads as ShouldAsk, so no answer is assumed.
    return v == 1 ? PermissionType::Granted : v == 2 ? PermissionType::Denied : PermissionType::ShouldAsk;
}

void LocalNotificationManager::SetNotificationPermission(PermissionType permission) {
    engine::PlayerPrefs::SetInt(PermissionKey, static_cast<int>(permission));
}

// The day must be 0 to 6: the search walks forward one day at a time until it meets it and has no
// other end.
engine::DateTime LocalNotificationManager::GetClosestSpecificDayOfWeek(int day) {
    engine::DateTime now = engine::WallClock::Now();
    engine::DateTime date = now.Date();
    // For Friday: at 16:00 the result is today at 17:00; at 18:30 the search starts on Saturday
    // and reaches next Friday by itself; at 17:30 it stops at today, and the check on due adds the
    // week.
    if (now.Hour() >= 18) date = date.AddDays(1);
    while (date.DayOfWeek() != day) date = date.AddDays(1);
    engine::DateTime due = date.AddHours(17);
    // Due now or earlier the phone would show it at once, and again at every start.
    if (due <= now) due = due.AddDays(7);
    return due;
}

std::array<engine::DateTime, 3> LocalNotificationManager::GetDailyNotificationsTime() {
    engine::DateTime now = engine::WallClock::Now();
    engine::DateTime tomorrow = now.Date().AddDays(1);
    std::array<engine::DateTime, 3> times{tomorrow.AddHours(9.5), tomorrow.AddHours(13.5), tomorrow.AddHours(17)};
    for (auto& t : times)
        if (t < now) t = t.AddDays(1);
    // Keeps the daily reminder from arriving together with the weekly one. On a Thursday tomorrow
    // is Friday, so this entry becomes Saturday at 17:00.
    if (times[2].DayOfWeek() == Friday) times[2] = times[2].AddDays(1);
    return times;
}

// The text is fixed when a reminder is built, so one already scheduled keeps the language of that
// moment.
std::string LocalNotificationManager::ReminderText() {
    return Strings::Get("noti_text" + std::to_string(engine::Random::Range(1, 4)));
}

void LocalNotificationManager::InitializeNotifications() { StartCoroutine(InitializationRoutine()); }

engine::Routine LocalNotificationManager::InitializationRoutine() {
    co_await CheckForAuthorization();
    // Read after the wait because the player's answer may just have changed both values.
    if (NotificationPermission() != PermissionType::Granted || !IsInGameNotificationsEnabled()) co_return;
    Package::Initialize({RepetitiveChannel()});
    // ScheduleNotifications checks the permission and the switch again, so turning the switch off
    // during these five seconds still counts.
    co_await engine::WaitForSeconds(5);
    ScheduleNotifications();
}

// Ends at the first case that settles the permission: a recorded answer, a system below API level
// 33, or a grant already given. Only then is the system dialog requested, and only that path
// writes the in-game switch.
engine::Routine LocalNotificationManager::CheckForAuthorization() {
    engine::Log::Info("====> CheckForNotifAuthorization");
    if (NotificationPermission() != PermissionType::ShouldAsk) {
        engine::Log::InfoF("====> NotificationPermission is {}", static_cast<int>(NotificationPermission()));
        co_return;
    }
    engine::Log::Info("====> CheckForNotifAuthorization ShouldAsk");
    if (platform::AndroidDevice::SdkInt() < 33) {
        engine::Log::Info("====> CheckForNotifAuthorization AndroidVersion not 13");
        SetNotificationPermission(PermissionType::Granted);
        co_return;
    }
    engine::Log::Info("====> CheckForNotifAuthorization AndroidVersion 13");
    if (platform::AndroidDevice::NotificationPermissionGranted()) {
        engine::Log::Info("====> CheckForNotifAuthorization Granted Already");
        SetNotificationPermission(PermissionType::Granted);
        co_return;
    }
    // Real time, so the measured delay does not depend on the game's time scale.
    double askedAt = engine::Time::realtimeSinceStartupAsDouble();
    // The answer travels through PlayerPrefs rather than a local of this routine, so the callback
    // does not need the routine to be alive.
    platform::AndroidDevice::RequestPermission(std::string(NOTIFICATIION_PERMISSION_POST_NOTIFICATIONS),
                                               [](platform::AndroidDevice::PermissionAnswer answer) {
        bool granted = answer == platform::AndroidDevice::PermissionAnswer::Granted;
        SetNotificationPermission(granted ? PermissionType::Granted : PermissionType::Denied);
        engine::PlayerPrefs::SetInt(InGameSwitchKey, granted ? 1 : 0);
    });
    auto answered = [] { return NotificationPermission() != PermissionType::ShouldAsk; };
    co_await engine::WaitUntil(answered);
    engine::Log::Info("====> CheckForNotifAuthorization Granted");
    PermissionType permission = NotificationPermission();
    // Repeated from the callback because a resume while the routine waits can record the grant
    // first, through SyncNotificationPermissionWithSystem, which does not turn the switch on.
    engine::PlayerPrefs::SetInt(InGameSwitchKey, permission == PermissionType::Granted ? 1 : 0);
    // A refusal faster than a player can read the dialog means the system no longer shows it.
    if (permission == PermissionType::Denied &&
        engine::Time::realtimeSinceStartupAsDouble() - askedAt < PermissionInstantDenyThresholdSeconds)
        OpenNotificationSettings();
}

bool LocalNotificationManager::isReady() const { return Package::Initialized(); }
bool LocalNotificationManager::remindersScheduled() const { return !Package::Scheduled().empty(); }

void LocalNotificationManager::ClearAllNotifications() {
    if (NotificationPermission() != PermissionType::Granted || !Package::Initialized()) return;
    Package::CancelAll();
}

void LocalNotificationManager::ScheduleNotifications() {
    if (NotificationPermission() != PermissionType::Granted || !IsInGameNotificationsEnabled() || !Package::Initialized()) return;
    auto reminder = [](int id, engine::DateTime due) {
        Package::Notification n;
        n.id = id;
        n.title = std::string(Title);
        n.subtitle = std::string(Subtitle);
        n.body = ReminderText();
        n.autoCancel = true;
        n.smallIcon = std::string(ICON_SMALL);
        n.largeIcon = std::string(ICON_LARGE);
        n.channelId = std::string(ChannelId);
        n.deliveryTime = due;
        return n;
    };
    Package::Notification weekly = reminder(WeeklyReminderId, GetClosestSpecificDayOfWeek(Friday));
    // Only the weekly reminder asks to be rescheduled. The daily one gets a new date whenever this
    // method runs, so a player who returns on Monday moves it to Tuesday.
    weekly.reschedule = true;
    Package::Schedule(weekly);
    // Of the three daily times only the last, the 17:00 one, is scheduled; DBG logs them all.
    Package::Schedule(reminder(DailyReminderId, GetDailyNotificationsTime()[2]));
    engine::Log::Info("Notifications are scheduled");
}

void LocalNotificationManager::DBG() {
    for (const auto& t : GetDailyNotificationsTime())
        engine::Log::InfoF("{}-{:02}-{:02} {:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
    engine::DateTime now = engine::WallClock::Now();
    engine::Log::InfoF("now {}-{:02}-{:02} {:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute());
    engine::Log::Info(ReminderText());
}

void LocalNotificationManager::Awake() { SingleInstance<LocalNotificationManager>::Claim(this); }

// One return to the app can raise both this event and the focus event. The second SyncOnAppResume
// then finds the permission already recorded, and scheduling again replaces the reminders by id.
void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!paused) SyncOnAppResume();
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    if (focused) SyncOnAppResume();
}

void LocalNotificationManager::Describe(engine::TypeBuilder<LocalNotificationManager>& t) {
    t.Method("InitializeNotifications", &LocalNotificationManager::InitializeNotifications)
        .Method("ClearAllNotifications", &LocalNotificationManager::ClearAllNotifications)
        .Method("ScheduleNotifications", &LocalNotificationManager::ScheduleNotifications)
        .Method("DBG", &LocalNotificationManager::DBG);
}

ENGINE_REGISTER_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::ResetForTests() {
    SingleInstance<LocalNotificationManager>::Clear();
    waitingForSettings = false;
}

void LocalNotificationManager::TryRequestNotificationPermissionForCompletedLevel(int completedLevel) {
    if (engine::PlayerPrefs::GetInt(DataManager::NOTIFICATION_PERMISSION_SAVE_KEY) == 1) return;
    // The match is exact, so finishing a later level does not ask. These early returns leave the
    // saved mark unset, so completing the named level again can still ask.
    if (completedLevel != FirebaseController::GetNotificationAskLevel()) return;
    if (AndroidVersion::SdkInt() < 33) return;
    engine::Log::InfoF("====> LEVEL {} COMPLETED, REQUESTING NOTIFICATION PERMISSION", completedLevel);
    if (auto* m = LocalNotificationManager::instance()) m->InitializeNotifications();
    if (FirebaseController::dependencyStatus() == FirebaseController::DependencyStatus::Available) FCMNotificationManager::InitFCM2();
    engine::PlayerPrefs::SetInt(DataManager::NOTIFICATION_PERMISSION_SAVE_KEY, 1);
    RegisterNotificationLanguageListener();
}

// Pending reminders carry finished text, so they are cancelled and built again in the new
// language. The listener captures nothing and looks the instance up at each change, so it does not
// hold on to a destroyed one.
void LocalNotificationManager::RegisterNotificationLanguageListener() {
    Strings::OnLanguageChanged.AddListener([] {
        if (auto* m = LocalNotificationManager::instance()) {
            m->ClearAllNotifications();
            m->ScheduleNotifications();
        }
    });
}

}  // namespace game
