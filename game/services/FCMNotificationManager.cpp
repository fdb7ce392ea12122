/*
 * Keeps the device's subscription to one push topic in step with the in-game notification switch
 * and writes incoming messages to the log. InitFCM2 reads the switch and takes the subscribe or
 * unsubscribe path; both do nothing until IsMessagingReady holds. The class keeps no state, so the
 * topic list of the push service is the only record of the subscription. Results of the
 * asynchronous calls go through ThreadDispatcher before they are logged.
 */
#include "game/services/FCMNotificationManager.h"

#include "engine/core/Log.h"
#include "game/services/FirebaseController.h"
#include "game/services/LocalNotificationManager.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/PushMessaging.h"

namespace game {

bool FCMNotificationManager::IsMessagingReady() {
    return FirebaseController::instance() &&
           FirebaseController::dependencyStatus() == FirebaseController::DependencyStatus::Available &&
           LocalNotificationManager::NotificationPermission() != LocalNotificationManager::PermissionType::ShouldAsk;
}

void FCMNotificationManager::InitFCM2() {
    if (!LocalNotificationManager::IsInGameNotificationsEnabled()) {
        FCMUnSubscribe();
        return;
    }
    FCMSubscribe();
    engine::Log::Info("---------------Firebase Messaging Initialized");
    // Requested whether or not FCMSubscribe got past its readiness test, since that call reports
    // nothing back.
    platform::PushMessaging::RequestPermissionAsync([] {
        kit::ThreadDispatcher::AddAction([] { engine::Log::Info("---------------FCM RequestPermissionAsync"); });
    });
}

void FCMNotificationManager::FCMSubscribe() {
    if (!IsMessagingReady()) return;
    platform::PushMessaging::SubscribeAsync(std::string(Topic), [](const std::string& error) {
        // The text is copied into the queued action, because the reference parameter need not
        // outlive this callback. An empty text means success.
        kit::ThreadDispatcher::AddAction([error] {
            if (!error.empty()) engine::Log::Warning("FCM subscribe failed: " + error);
            else engine::Log::Info("---------------SUBSCRIBED TO main topic.");
        });
    });
}

void FCMNotificationManager::FCMUnSubscribe() {
    if (!IsMessagingReady()) return;
    platform::PushMessaging::UnsubscribeAsync(std::string(Topic), [](const std::string& error) {
        kit::ThreadDispatcher::AddAction([error] {
            if (!error.empty()) engine::Log::Warning("FCM unsubscribe failed: " + error);
        });
    });
}

bool FCMNotificationManager::IsSubscribed() { return platform::PushMessaging::Topics().count(std::string(Topic)) > 0; }

void FCMNotificationManager::OnMessageReceived(const Message& m) {
    engine::Log::Info("Received a new message");
    if (m.hasNotification) {
        engine::Log::Info("title: " + m.title);
        engine::Log::Info("body: " + m.body);
        // The channel id is logged only as part of a notification, so a message with Android
        // details but no notification does not show it.
        if (m.hasAndroid) engine::Log::Info("android channel_id: " + m.androidChannelId);
    }
    if (!m.from.empty()) engine::Log::Info("from: " + m.from);
    if (!m.link.empty()) engine::Log::Info("link: " + m.link);
    if (!m.data.empty()) {
        engine::Log::Info("data:");
        for (const auto& [key, value] : m.data) engine::Log::Info("  " + key + ": " + value);
    }
}

// The token is a credential of the device: only its arrival is logged.
void FCMNotificationManager::OnTokenReceived(const std::string&) { engine::Log::Info("Received Registration Token: "); }

void FCMNotificationManager::ResetForTests() { platform::PushMessaging::ResetForTests(); }

}  // namespace game
