/*
 * Keeps the SDK's started flag, request configuration and scripted inspector error for the whole
 * process. Starting, pausing and opening the inspector are recorded through GoogleMobileAds, while
 * the configuration is only stored and copied back. The flag is atomic, and `configLock` guards
 * the other two.
 */
#include "platform/gma/MobileAds.h"

#include <atomic>
#include <mutex>

#include "platform/SdkAnswer.h"
#include "platform/gma/GoogleMobileAds.h"

namespace platform::gma {
namespace {

std::atomic<bool> sdkInitialized{false};
std::mutex configLock;
// The reference is to shared state, so callers hold `configLock` while they use it.
RequestConfiguration& Config() {
    static RequestConfiguration config;
    return config;
}

std::optional<std::string>& InspectorError() {
    static std::optional<std::string> error;
    return error;
}

}  // namespace

void MobileAds::Initialize(std::function<void()> onDone) {
    GoogleMobileAds::Record("Initialize");
    // Thrown after the call is recorded but before any answer, so the flag stays as it was.
    if (GoogleMobileAds::InitializationThrows()) throw std::runtime_error("Mobile Ads SDK failed to start");
    SdkAnswer::Deliver(GoogleMobileAds::InitializationAnswer(), [onDone = std::move(onDone)] {
        // Set before `onDone`, so the callback already sees IsInitialized() as true.
        sdkInitialized = true;
        if (onDone) onDone();
    });
}

bool MobileAds::IsInitialized() { return sdkInitialized; }

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { GoogleMobileAds::Record(pause ? "iOSAppPauseOnBackground True" : "iOSAppPauseOnBackground False"); }

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(configLock);
    Config() = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    std::lock_guard lock(configLock);
    return Config();
}

void MobileAds::OpenAdInspector(std::function<void(std::optional<std::string> error)> onClosed) {
    GoogleMobileAds::Record("OpenAdInspector");
    std::optional<std::string> error;
    {
        // Copied under the lock and used after it is released, so `onClosed` may call
        // SetAdInspectorError without locking up.
        std::lock_guard lock(configLock);
        error = InspectorError();
    }
    if (onClosed) onClosed(error);
}

void MobileAds::SetAdInspectorError(std::optional<std::string> error) {
    std::lock_guard lock(configLock);
    InspectorError() = std::move(error);
}

void MobileAds::ResetForTests() {
    sdkInitialized = false;
    std::lock_guard lock(configLock);
    InspectorError().reset();
    Config() = RequestConfiguration();
}

}  // namespace platform::gma
