/*
 * Gives the parameter template its access to the SDK and the log, so the header needs neither. A
 * read first takes the raw text, then the parsers wrap that text in a ConfigValue again, so the
 * SDK's own conversion rules decide what counts as a number or a boolean.
 */
#include "kit/remoteconfig/RemoteConfigParameter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/RemoteConfig.h"

namespace kit::remoteconfig_detail {

std::optional<std::string> ReadSdkText(std::string_view key) {
    platform::RemoteConfig::ConfigValue v = platform::RemoteConfig::GetValue(key);
    if (!v.HasBytes()) return std::nullopt;
    return v.StringValue();
}

bool ParseSdkBool(const std::string& text) {
    platform::RemoteConfig::ConfigValue v{text, true};
    return v.BooleanValue();
}

int64_t ParseSdkLong(const std::string& text) {
    platform::RemoteConfig::ConfigValue v{text, true};
    return v.LongValue();
}

double ParseSdkDouble(const std::string& text) {
    platform::RemoteConfig::ConfigValue v{text, true};
    return v.DoubleValue();
}

void LogReadFailure(std::string_view key, std::string_view failure) {
    engine::Log::Error(fmt::format("Failed to get Remote Config value for key '{}': {}", key, failure));
}

// Thrown during a read and caught in the parameter's Value(), which logs it and returns the
// default: 3000000000 for an int32_t parameter ends that way.
void ThrowOverflow(std::string_view key, int64_t value) {
    throw std::overflow_error(fmt::format("Value {} was either too large or too small for the type of '{}'.", value, key));
}

}  // namespace kit::remoteconfig_detail
