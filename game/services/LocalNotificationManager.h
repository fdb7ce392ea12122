#pragma once
// The two local "come back" reminders, the in-game notification switch and the notification
// permission. This is the least the game core needs: the switch and the permission as stored,
// and the set-up, clearing and scheduling entry points with their conditions. The reminders'
// texts and dates and the notification package come with the notifications work.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class LocalNotificationManager : public engine::Behaviour {
public:
    enum class PermissionType { ShouldAsk = 0, Granted = 1, Denied = 2 };
    static constexpr std::string_view PermissionKey = "notificationConsent";
    static constexpr std::string_view InGameSwitchKey = "notifications_on";

    // The single instance, or null.
    static LocalNotificationManager* instance();

    static bool IsInGameNotificationsEnabled();
    // Stores the switch; on: the reminders are scheduled, off: cleared.
    static void SetInGameNotificationsEnabled(bool enabled);
    // True below API level 33, else whether the system grants the notification permission.
    static bool IsSystemNotificationPermissionGranted();
    // Opens the app's notification settings of the system; the game waits for the return.
    static void OpenNotificationSettings();
    static bool waitingForSettingsReturn();
    // Records the system's answer: granted, or, when it was granted and is now denied,
    // denied with the switch turned off.
    static void SyncNotificationPermissionWithSystem();
    static PermissionType NotificationPermission();
    static void SetNotificationPermission(PermissionType permission);

    // Starts the set-up: the notification package becomes ready, then the reminders are
    // scheduled when allowed.
    void InitializeNotifications();
    // Cancels every scheduled reminder when permission is granted and the package is ready.
    void ClearAllNotifications();
    // Schedules the reminders when permission is granted, the switch is on and the package is
    // ready.
    void ScheduleNotifications();

    bool isReady() const { return ready_; }
    bool remindersScheduled() const { return scheduled_; }

    void Awake() override;
    static void Describe(engine::TypeBuilder<LocalNotificationManager>& t);
    static void ResetForTests();

private:
    bool ready_ = false;
    bool scheduled_ = false;
};

}  // namespace game
