#include "kit/debug/DebugSettingsDump.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/qa/SecretMask.h"

namespace kit {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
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
            if (IsSecretName(p.name) && !value.empty()) value = SecretMask::Id(value);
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
    const std::string adSection = ads ? "ZelvoAdSettings:\n" + ads->DebugDump() + "\n" : Section("ZelvoAdSettings", nullptr);
    return "[DebugPanel] Zelvo Settings\n" + Section("ZelvoConfig", &config) + SecretMask::Mask(adSection);
}

}  // namespace kit
