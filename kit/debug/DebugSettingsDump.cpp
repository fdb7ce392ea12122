#include "kit/debug/DebugSettingsDump.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/backend/LogMask.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/qa/SecretMask.h"

namespace kit {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Text(MediationType type) {
    switch (type) {
        case MediationType::MaxAndAdmob: return "MaxAndAdmob";
        case MediationType::AdmobMediation: return "AdmobMediation";
        case MediationType::CloudXMaxAdmobMediation: return "CloudXMaxAdmobMediation";
    }
    return std::to_string(static_cast<int>(type));
}

std::string Text(AdjustEnvironment environment) { return environment == AdjustEnvironment::Sandbox ? "Sandbox" : "Production"; }

std::string Text(ZelvoLogger::LogLevel level) {
    switch (level) {
        case ZelvoLogger::LogLevel::NotImplemented: return "NotImplemented";
        case ZelvoLogger::LogLevel::None: return "None";
        case ZelvoLogger::LogLevel::Error: return "Error";
        case ZelvoLogger::LogLevel::Warning: return "Warning";
        case ZelvoLogger::LogLevel::Info: return "Info";
        case ZelvoLogger::LogLevel::Debug: return "Debug";
    }
    return std::to_string(static_cast<int>(level));
}

std::vector<DebugProperty> ConfigProperties(const ZelvoConfig& c) {
    return {
        {"IsInitialized", [&c] { return DebugSettingsDump::Bool(c.IsInitialized); }},
        {"GameId", [&c] { return c.GameId(); }},
        {"AdjustAppToken", [&c] { return c.AdjustAppToken(); }},
        {"AdjustEnvironment", [&c] { return Text(c.AdjustEnvironment()); }},
        {"ZelvoLoggerLogLevel", [&c] { return Text(c.ZelvoLoggerLogLevel); }},
    };
}

std::vector<DebugProperty> AdSettingsProperties(const ZelvoAdSettings& s) {
    using B = bool (ZelvoAdSettings::*)() const;
    using T = std::string (ZelvoAdSettings::*)() const;
    std::vector<DebugProperty> out;
    auto flag = [&](const char* name, B get) { out.push_back({name, [&s, get] { return DebugSettingsDump::Bool((s.*get)()); }}); };
    auto text = [&](const char* name, T get) { out.push_back({name, [&s, get] { return (s.*get)(); }}); };
    flag("IsUseMax", &ZelvoAdSettings::IsUseMax);
    flag("IsUseAdMob", &ZelvoAdSettings::IsUseAdMob);
    flag("IsUseCloudX", &ZelvoAdSettings::IsUseCloudX);
    out.push_back({"AndroidMediation", [&s] { return Text(s.AndroidMediation()); }});
    out.push_back({"IosMediation", [&s] { return Text(s.IosMediation()); }});
    flag("IsAmazonTestModeActive", &ZelvoAdSettings::IsAmazonTestModeActive);
    text("MaxBannerAdUnitId", &ZelvoAdSettings::MaxBannerAdUnitId);
    text("MaxInterstitialAdUnitId", &ZelvoAdSettings::MaxInterstitialAdUnitId);
    text("MaxRewardedAdUnitId", &ZelvoAdSettings::MaxRewardedAdUnitId);
    text("NeftaAppId", &ZelvoAdSettings::NeftaAppId);
    text("MaxInterstitialAdUnitIdB", &ZelvoAdSettings::MaxInterstitialAdUnitIdB);
    text("MaxRewardedAdUnitIdB", &ZelvoAdSettings::MaxRewardedAdUnitIdB);
    text("MaxInterstitialAdHighUnitId", &ZelvoAdSettings::MaxInterstitialAdHighUnitId);
    text("MaxInterstitialAdMediumUnitId", &ZelvoAdSettings::MaxInterstitialAdMediumUnitId);
    text("MaxInterstitialAdMainUnitId", &ZelvoAdSettings::MaxInterstitialAdMainUnitId);
    text("CloudXAppKey", &ZelvoAdSettings::CloudXAppKey);
    text("CloudXInterstitialAdUnitId", &ZelvoAdSettings::CloudXInterstitialAdUnitId);
    text("CloudXRewardedAdUnitId", &ZelvoAdSettings::CloudXRewardedAdUnitId);
    text("AmazonAppId", &ZelvoAdSettings::AmazonAppId);
    text("AmazonBannerSlotId", &ZelvoAdSettings::AmazonBannerSlotId);
    text("AmazonVideoInterstitialSlotId", &ZelvoAdSettings::AmazonVideoInterstitialSlotId);
    text("AmazonRewardedVideoSlotId", &ZelvoAdSettings::AmazonRewardedVideoSlotId);
    flag("IsNeftaActive", &ZelvoAdSettings::IsNeftaActive);
    flag("IsWaterfall3Active", &ZelvoAdSettings::IsWaterfall3Active);
    text("AdMobPreloadBannerAdUnitId", &ZelvoAdSettings::AdMobPreloadBannerAdUnitId);
    text("AdMobPreloadInterstitialAdUnitId", &ZelvoAdSettings::AdMobPreloadInterstitialAdUnitId);
    text("AdMobPreloadRewardedAdUnitId", &ZelvoAdSettings::AdMobPreloadRewardedAdUnitId);
    text("AdMobBackfillBannerAdUnitId", &ZelvoAdSettings::AdMobBackfillBannerAdUnitId);
    text("AdMobBackfillInterstitialAdUnitId", &ZelvoAdSettings::AdMobBackfillInterstitialAdUnitId);
    text("AdMobAppOpenAdUnitId", &ZelvoAdSettings::AdMobAppOpenAdUnitId);
    out.push_back({"AdMobBackfillRewardedAdUnitIds", [&s] { return DebugSettingsDump::List(s.AdMobBackfillRewardedAdUnitIds()); }});
    return out;
}

}  // namespace

bool DebugSettingsDump::IsSecretName(std::string_view name) {
    const std::string lower = Lower(name);
    for (std::string_view word : {"key", "token", "secret", "password"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string DebugSettingsDump::List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

std::string DebugSettingsDump::Bool(bool value) { return value ? "True" : "False"; }

std::string DebugSettingsDump::Section(std::string_view title, const std::vector<DebugProperty>* properties) {
    std::string out = std::string(title) + ":\n";
    if (!properties) return out + "  null\n";
    for (const DebugProperty& p : *properties) {
        std::string value;
        try {
            value = p.value();
            if (IsSecretName(p.name) && !value.empty()) value = LogMask::Id(value);
        } catch (const std::exception& e) {
            value = std::string("<error: ") + e.what() + ">";
        }
        out += "  " + p.name + ": " + value + "\n";
    }
    return SecretMask::Mask(out);
}

std::string DebugSettingsDump::KitSettings() {
    const auto config = ConfigProperties(ZelvoConfig::Instance());
    std::shared_ptr<const ZelvoAdSettings> ads = ZelvoAdService::ZelvoAdSettings();
    std::optional<std::vector<DebugProperty>> adProperties;
    if (ads) adProperties = AdSettingsProperties(*ads);
    return "[DebugPanel] Zelvo Settings\n" + Section("ZelvoConfig", &config) +
           Section("ZelvoAdSettings", adProperties ? &*adProperties : nullptr);
}

}  // namespace kit
