#include "game/services/LocalNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/SingleInstance.h"
#include "platform/AndroidDevice.h"

namespace game {

LocalNotificationManager* LocalNotificationManager::instance() { return SingleInstance<LocalNotificationManager>::Get(); }

bool LocalNotificationManager::IsInGameNotificationsEnabled() { return engine::PlayerPrefs::GetInt(InGameSwitchKey, 0) == 1; }

namespace {
bool waitingForSettings = false;
}

void LocalNotificationManager::SetInGameNotificationsEnabled(bool enabled) {
    engine::PlayerPrefs::SetInt(InGameSwitchKey, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
    LocalNotificationManager* self = instance();
    if (!self) return;
    if (enabled) self->ScheduleNotifications();
    else self->ClearAllNotifications();
}

bool LocalNotificationManager::IsSystemNotificationPermissionGranted() {
    return platform::AndroidDevice::SdkInt() < 33 || platform::AndroidDevice::NotificationPermissionGranted();
}

void LocalNotificationManager::OpenNotificationSettings() {
    waitingForSettings = true;
    platform::AndroidDevice::OpenAppNotificationSettings();
}

bool LocalNotificationManager::waitingForSettingsReturn() { return waitingForSettings; }

void LocalNotificationManager::SyncNotificationPermissionWithSystem() {
    waitingForSettings = false;
    if (IsSystemNotificationPermissionGranted()) {
        SetNotificationPermission(PermissionType::Granted);
    } else if (NotificationPermission() == PermissionType::Granted) {
        SetNotificationPermission(PermissionType::Denied);
        engine::PlayerPrefs::SetInt(InGameSwitchKey, 0);
    }
}

LocalNotificationManager::PermissionType LocalNotificationManager::NotificationPermission() {
    int v = engine::PlayerPrefs::GetInt(PermissionKey, 0);
    return v == 1 ? PermissionType::Granted : v == 2 ? PermissionType::Denied : PermissionType::ShouldAsk;
}

void LocalNotificationManager::SetNotificationPermission(PermissionType permission) {
    engine::PlayerPrefs::SetInt(PermissionKey, static_cast<int>(permission));
}

void LocalNotificationManager::InitializeNotifications() {
    ready_ = true;
    ScheduleNotifications();
}

void LocalNotificationManager::ClearAllNotifications() {
    if (NotificationPermission() != PermissionType::Granted || !ready_) return;
    scheduled_ = false;
}

void LocalNotificationManager::ScheduleNotifications() {
    if (NotificationPermission() != PermissionType::Granted || !IsInGameNotificationsEnabled() || !ready_) return;
    scheduled_ = true;
    engine::Log::Info("Local reminders scheduled");
}

void LocalNotificationManager::Awake() { SingleInstance<LocalNotificationManager>::Claim(this); }

void LocalNotificationManager::Describe(engine::TypeBuilder<LocalNotificationManager>& t) {
    t.Method("InitializeNotifications", &LocalNotificationManager::InitializeNotifications)
        .Method("ClearAllNotifications", &LocalNotificationManager::ClearAllNotifications)
        .Method("ScheduleNotifications", &LocalNotificationManager::ScheduleNotifications);
}

ENGINE_REGISTER_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::ResetForTests() {
    SingleInstance<LocalNotificationManager>::Clear();
    waitingForSettings = false;
}

}  // namespace game
