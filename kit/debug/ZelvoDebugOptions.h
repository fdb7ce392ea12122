#pragma once
// The kit's options for the debug panel: device and attribution facts, remote-configuration
// values and the kit's settings dumped to the log (keys and tokens masked), the ad formats, and
// the privacy deletion and restart (only in builds with the development option).
#include "engine/tasks/Task.h"

namespace kit {

class ZelvoDebugOptions {
public:
    static constexpr const char* DeviceCategory = "Zelvo / Device";
    static constexpr const char* FirebaseCategory = "Zelvo / Firebase";
    static constexpr const char* ConfigCategory = "Zelvo / Config";
    static constexpr const char* AdsCategory = "Zelvo / Ads";
    static constexpr const char* PrivacyCategory = "Zelvo / Privacy";

    // Into the debug option registry; nothing while it is not available.
    static void Register();

    static engine::Task<> LogDeviceInfo();
    static void SetTestAttribution();
    static void LogRemoteConfigValues();
    static void LogZelvoSettings();
    static void ShowMaxMediationDebugger();
    static void ShowAdMobMediationDebugger();
    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial();
    static void ShowRewarded();
    static void LogPrivacyState();
};

}  // namespace kit
