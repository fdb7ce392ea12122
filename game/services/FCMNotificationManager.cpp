#include "game/services/FCMNotificationManager.h"

#include "engine/core/Log.h"
#include "game/services/LocalNotificationManager.h"

namespace game {
namespace {
bool subscribed = false;
}

void FCMNotificationManager::InitFCM2() {
    if (!LocalNotificationManager::IsInGameNotificationsEnabled()) {
        FCMUnSubscribe();
        return;
    }
    FCMSubscribe();
    engine::Log::Info("---------------Firebase Messaging Initialized");
}

void FCMNotificationManager::FCMSubscribe() { subscribed = true; }
void FCMNotificationManager::FCMUnSubscribe() { subscribed = false; }
bool FCMNotificationManager::IsSubscribed() { return subscribed; }
void FCMNotificationManager::ResetForTests() { subscribed = false; }

}  // namespace game
