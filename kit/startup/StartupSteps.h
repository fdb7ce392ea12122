#pragma once
// What each of the app initializer's start-up steps runs.
#include <memory>

#include "engine/tasks/Task.h"

namespace kit {

class ZelvoAdSettings;

namespace StartupSteps {

// Ends on the attribution adapter's announcement: true when it started, failed with its text.
engine::Task<bool> StartAttribution();
// Ends after the first fetch attempt: true when the Firebase app is up, failed with the
// service's failure text otherwise.
engine::Task<bool> StartFirebase();
// Ends when the consent manager's first flow has ended. When its start throws, the consent
// read from the device is published and the retries are scheduled before the step fails.
engine::Task<bool> StartConsent();
engine::Task<bool> EndAttributionFirstSessionDelay();
engine::Task<bool> StartBackend();
engine::Task<bool> StartSocial();
engine::Task<bool> WaitForRemoteConfig(int timeoutMs);
// Starts the ad manager now when consent allows ads, else at the first answer that does.
engine::Task<bool> StartAds(std::shared_ptr<const ZelvoAdSettings> settings);

}  // namespace StartupSteps
}  // namespace kit
