/*
 * Registers the kit's debug panel buttons and implements their actions, which report through the
 * log. Actions that call into a service run inside Guarded or, as coroutines, in a try block of
 * their own, so that a std::exception ends as an error line and not in the panel. The options keep
 * no state and read the SDKs and services at each press. The buttons that erase data or restart
 * the app are registered only with PUZZLE_DEVELOPMENT_BUILD.
 */
#include "kit/debug/ZelvoDebugOptions.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/LogMask.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/debug/DebugOptionRegistry.h"
#include "kit/debug/DebugSettingsDump.h"
#include "kit/privacy/AppRestarter.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "platform/Attribution.h"
#include "platform/RemoteConfig.h"
#include "platform/max/MaxSdk.h"

namespace kit {
namespace {

const std::string OptionsTag = "[DebugPanel] ";
const std::string NotAvailableText = "N/A";

void InfoOption(const std::string& text) { ZelvoLogger::Log(OptionsTag + text); }
void FailOption(const char* option, const std::exception& e) { engine::Log::Error(OptionsTag + option + " failed: " + e.what()); }

// Runs an option, reporting its failure under its name; the panel stays usable.
template <class F>
void Guarded(const char* option, F&& run) {
    // Covers what the option does before it returns; a callback that an SDK calls later is outside
    // this try.
    try {
        run();
    } catch (const std::exception& e) {
        FailOption(option, e);
    }
}

const char* PlatformName(engine::RuntimePlatform platform) {
    // No default case, so a compiler that checks enum switches can point out a platform without a
    // name; until then it reads "Unknown".
    switch (platform) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case engine::RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    return "Unknown";
}

const char* SourceName(platform::RemoteConfig::ValueSource source) {
    switch (source) {
        case platform::RemoteConfig::ValueSource::Static: return "Static";
        case platform::RemoteConfig::ValueSource::Default: return "Default";
        case platform::RemoteConfig::ValueSource::Remote: return "Remote";
    }
    return "Unknown";
}

// The destructive flag is passed on to the registry with the button; the default leaves ordinary
// options unmarked.
void Button(const char* category, const char* name, std::function<void()> press, bool destructive = false) {
    DebugOptionRegistry::AddButton(category, DebugButton{name, std::move(press), destructive});
}

#ifdef PUZZLE_DEVELOPMENT_BUILD
// Erases the player's data or ends the run: only in builds with the development option.
engine::Task<> DeleteMyData() {
    // A try block here and not Guarded, because the failure can come after the co_await, when the
    // button press has already returned.
    try {
        const bool result = co_await ZelvoPrivacy::DeleteMyDataAsync();
        InfoOption(fmt::format("DeleteMyDataAsync result: {}", DebugSettingsDump::Bool(result)));
    } catch (const std::exception& e) {
        FailOption("DeleteMyData", e);
    }
}

void RegisterDestructive() {
    Button(ZelvoDebugOptions::PrivacyCategory, "Delete My Data", [] { engine::Forget(DeleteMyData(), "DeleteMyData"); }, true);
    Button(ZelvoDebugOptions::PrivacyCategory, "Restart App", [] { Guarded("RestartApp", [] { AppRestarter::Restart(); }); }, true);
}
#else
// The empty twin lets Register() make the same call in both kinds of build.
void RegisterDestructive() {}
#endif

}  // namespace

void ZelvoDebugOptions::Register() {
    if (!DebugOptionRegistry::Available()) return;
    // A coroutine's task has to be handed to engine::Forget, hence the lambda; the void actions
    // below are passed by name.
    Button(DeviceCategory, "Log Device Info", [] { engine::Forget(LogDeviceInfo(), "LogDeviceInfo"); });
    Button(DeviceCategory, "Set Test Attribution", SetTestAttribution);
    Button(FirebaseCategory, "Log Remote Config Values", LogRemoteConfigValues);
    Button(ConfigCategory, "Log Zelvo Settings", LogZelvoSettings);
    Button(AdsCategory, "Show MAX Mediation Debugger", ShowMaxMediationDebugger);
    Button(AdsCategory, "Show AdMob Mediation Debugger", ShowAdMobMediationDebugger);
    Button(AdsCategory, "Show Banner", ShowBanner);
    Button(AdsCategory, "Hide Banner", HideBanner);
    Button(AdsCategory, "Show Interstitial", ShowInterstitial);
    Button(AdsCategory, "Show Rewarded", ShowRewarded);
    Button(PrivacyCategory, "Log Privacy State", LogPrivacyState);
    RegisterDestructive();
}

// Collects the whole text and logs it once at the end. If one of the fetches throws, the collected
// part is dropped and just the failure line appears.
engine::Task<> ZelvoDebugOptions::LogDeviceInfo() {
    try {
        auto authentication = ApiUtil::Authentication();
        const bool hasUser = authentication && authentication->HasUser();
        // A copy of the user, if there is one, stays valid across the awaits below; without a user
        // the id lines stay, with an empty value.
        const auto user = hasUser ? std::make_optional(authentication->User()) : std::nullopt;
        std::string text = OptionsTag + "Device Info\n";
        text += "Authenticated: " + (authentication ? DebugSettingsDump::Bool(authentication->Authenticated()) : "") + "\n";
        text += "UserId: " + (user ? user->Id.ToString() : "") + "\n";
        text += "DeviceId: " + (user ? LogMask::Id(user->DeviceId) : "") + "\n";
        text += "VendorAdId: " + (user ? LogMask::Id(user->VendorAdId) : "") + "\n";
        IAttributionFetcher* fetcher = ZelvoApi::AttributionFetcher();
        if (fetcher) {
            const std::string adjustId = co_await fetcher->GetAdjustIdAsync();
            const std::optional<std::string> vendorId = co_await fetcher->GetVendorIdAsync();
            const std::optional<std::string> idfv = co_await fetcher->GetAdjustIdfvAsync();
            text += "AdjustId: " + LogMask::Id(adjustId) + "\n";
            // An absent optional reads N/A, while the Adjust id above is a plain string and goes
            // to the mask as it is.
            text += "VendorId: " + (vendorId ? LogMask::Id(vendorId) : NotAvailableText) + "\n";
            text += "IDFV: " + (idfv ? LogMask::Id(idfv) : NotAvailableText) + "\n";
            text += "Network: " + fetcher->GetNetworkInfo() + "\n";
            text += "Campaign: " + fetcher->GetCampaignInfo() + "\n";
            text += "Channel: " + fetcher->GetChannelInfo() + "\n";
        } else {
            // The same six labels as in the branch above, so the dump keeps its lines when there
            // is no fetcher.
            for (const char* name : {"AdjustId", "VendorId", "IDFV", "Network", "Campaign", "Channel"})
                text += std::string(name) + ": " + NotAvailableText + "\n";
        }
        text += std::string("Platform: ") + PlatformName(engine::Application::platform()) + "\n";
        text += "AppVersion: " + engine::Application::version();
        ZelvoLogger::Log(text);
    } catch (const std::exception& e) {
        FailOption("LogDeviceInfo", e);
    }
}

void ZelvoDebugOptions::SetTestAttribution() {
    Guarded("SetTestAttribution", [] {
        AdjustAdapter::SetTestAttribution();
        // The three values are read back from the adapter, so the log shows what it reports after
        // the change.
        InfoOption("Test attribution set. Network: " + AdjustAdapter::NetworkInfo() + ", Campaign: " + AdjustAdapter::CampaignInfo() +
             ", Channel: " + AdjustAdapter::TrackerNameInfo());
    });
}

void ZelvoDebugOptions::LogRemoteConfigValues() {
    Guarded("LogRemoteConfigValues", [] {
        const std::vector<std::string> keys = platform::RemoteConfig::Keys();
        // With three keys this gives four lines: the count and one per key. With none, the count
        // of 0 is followed by the notice and the lambda returns.
        InfoOption(fmt::format("Remote Config Active Values ({})", keys.size()));
        if (keys.empty()) return InfoOption("Remote Config has no active values.");
        for (const std::string& key : keys)
            InfoOption(fmt::format("RC {}: {} (Source: {})", key, platform::RemoteConfig::GetString(key),
                             SourceName(platform::RemoteConfig::Source(key))));
    });
}

void ZelvoDebugOptions::LogZelvoSettings() {
    Guarded("LogZelvoSettings", [] { ZelvoLogger::Log(DebugSettingsDump::KitSettings()); });
}

void ZelvoDebugOptions::ShowMaxMediationDebugger() {
    Guarded("ShowMaxMediationDebugger", [] {
        // The log line below means that the call returned, not that the debugger is on screen.
        platform::max::MaxSdk::ShowMediationDebugger();
        InfoOption("MAX mediation debugger requested.");
    });
}

// The Google Mobile Ads stand-in offers no ad inspector.
void ZelvoDebugOptions::ShowAdMobMediationDebugger() {
    engine::Log::Warning(OptionsTag + "AdMob Ad Inspector is not available in this Google Mobile Ads SDK version.");
}

void ZelvoDebugOptions::ShowBanner() {
    Guarded("ShowBanner", [] {
        // Visibility is read right after the call, so a banner that appears later is still logged
        // as "Visible: False".
        ZelvoAdService::ShowBanner();
        InfoOption("ShowBanner requested. Visible: " + DebugSettingsDump::Bool(ZelvoAdService::IsBannerViewVisible()));
    });
}

void ZelvoDebugOptions::HideBanner() {
    Guarded("HideBanner", [] {
        ZelvoAdService::HideBanner();
        InfoOption("HideBanner requested. Visible: " + DebugSettingsDump::Bool(ZelvoAdService::IsBannerViewVisible()));
    });
}

void ZelvoDebugOptions::ShowInterstitial() {
    Guarded("ShowInterstitial", [] {
        // Readiness is logged before the ad is requested, so that it describes the state the
        // request met.
        InfoOption("ShowInterstitial requested. Ready: " + DebugSettingsDump::Bool(ZelvoAdService::IsInterstitialAdReady()));
        ZelvoAdService::ShowInterstitial([](bool shown) { InfoOption("Interstitial completed. IsShown: " + DebugSettingsDump::Bool(shown)); });
    });
}

void ZelvoDebugOptions::ShowRewarded() {
    Guarded("ShowRewarded", [] {
        InfoOption("ShowRewarded requested. Ready: " + DebugSettingsDump::Bool(ZelvoAdService::IsRewardedAdReady()));
        // This callback reports the outcome, which can differ from the readiness above: a ready ad
        // need not end in a reward.
        ZelvoAdService::ShowRewardedAd([](bool rewarded) { InfoOption("Rewarded completed. IsRewarded: " + DebugSettingsDump::Bool(rewarded)); });
    });
}

void ZelvoDebugOptions::LogPrivacyState() {
    Guarded("LogPrivacyState", [] {
        // A missing user id is written as "null" to tell it from an empty one.
        InfoOption("Privacy UserId: " + ZelvoPrivacy::UserId().value_or("null"));
        InfoOption("Adjust IsEnabled: " + DebugSettingsDump::Bool(platform::Attribution::IsEnabled()));
    });
}

}  // namespace kit
