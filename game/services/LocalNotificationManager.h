#pragma once
// The two local "come back" reminders, the in-game notification switch and the notification
// permission. The permission is asked once (from API level 33) after the level the remote
// configuration names; the switch starts off and only a grant, the settings button or the
// return from the system settings turns it on.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/DateTime.h"

namespace game {

class LocalNotificationManager : public engine::Behaviour {
public:
    enum class PermissionType { ShouldAsk = 0, Granted = 1, Denied = 2 };
    static constexpr std::string_view PermissionKey = "notificationConsent";
    static constexpr std::string_view InGameSwitchKey = "notifications_on";
    static constexpr std::string_view ICON_SMALL = "icon_small";
    static constexpr std::string_view ICON_LARGE = "icon_large";
    static constexpr std::string_view NOTIFICATIION_PERMISSION_POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
    static constexpr float PermissionInstantDenyThresholdSeconds = 0.5f;
    static constexpr std::string_view ChannelId = "repetitive_notifications";
    static constexpr std::string_view Title = "Pelmora 3";
    static constexpr std::string_view Subtitle = "Zelvo Games";
    static constexpr int WeeklyReminderId = 0;
    static constexpr int DailyReminderId = 3;

    // The single instance, or null.
    static LocalNotificationManager* instance();

    static bool IsInGameNotificationsEnabled();
    // Stores the switch; on: the reminders are scheduled (or the set-up started) and the push
    // topic subscribed; off: the reminders cleared and the topic left.
    static void SetInGameNotificationsEnabled(bool enabled);
    // True below API level 33, else whether the system grants the notification permission.
    static bool IsSystemNotificationPermissionGranted();
    // Opens the app's notification settings of the system; the game waits for the return.
    static void OpenNotificationSettings();
    static bool waitingForSettingsReturn();
    // Records the system's answer: granted, or, when it was granted and is now denied,
    // denied with the switch turned off.
    static void SyncNotificationPermissionWithSystem();
    static void HandleReturnFromNotificationSettings();
    static void SyncOnAppResume();
    // After the level the remote configuration names (from API level 33, once): the permission
    // is asked and the reminders set up, and a language change replaces their texts from then on.
    static void TryRequestNotificationPermissionForCompletedLevel(int completedLevel);
    static void RegisterNotificationLanguageListener();
    static PermissionType NotificationPermission();
    static void SetNotificationPermission(PermissionType permission);

    // The next `day` (0 = Sunday) at 17:00 local time, from tomorrow once it is 18:00; never
    // now or earlier (a Friday between 17:00 and 17:59 gives the next week's).
    static engine::DateTime GetClosestSpecificDayOfWeek(int day);
    // Tomorrow at 09:30, 13:30 and 17:00, each a day later when already past; the last a day
    // later again when it falls on a Friday (the weekly reminder's day).
    static std::array<engine::DateTime, 3> GetDailyNotificationsTime();

    // Starts the set-up routine: the permission, then, when granted and switched on, the
    // package's channel and the reminders 5 s later.
    void InitializeNotifications();
    // Cancels every scheduled reminder when permission is granted and the package is ready.
    void ClearAllNotifications();
    // Schedules both reminders when permission is granted, the switch is on and the package is
    // ready; a reminder scheduled again replaces the pending one of its id.
    void ScheduleNotifications();
    engine::Routine CheckForAuthorization();

    bool isReady() const;
    bool remindersScheduled() const;
    void DBG();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    static void Describe(engine::TypeBuilder<LocalNotificationManager>& t);
    static void ResetForTests();

private:
    engine::Routine InitializationRoutine();
    static std::string ReminderText();
};

}  // namespace game
