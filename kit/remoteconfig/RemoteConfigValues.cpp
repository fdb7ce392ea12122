/*
 * Passes each read straight to the platform's remote configuration and keeps no state of its own.
 */
#include "kit/remoteconfig/RemoteConfigValues.h"

#include "platform/RemoteConfig.h"

namespace kit {

std::string RemoteConfigValues::GetString(std::string_view key) { return platform::RemoteConfig::GetString(key); }
int64_t RemoteConfigValues::GetLong(std::string_view key) { return platform::RemoteConfig::GetLong(key); }
double RemoteConfigValues::GetDouble(std::string_view key) { return platform::RemoteConfig::GetDouble(key); }
bool RemoteConfigValues::GetBool(std::string_view key) { return platform::RemoteConfig::GetBool(key); }
bool RemoteConfigValues::IsKnown(std::string_view key) {
    // Static marks the SDK's own empty value, so a registered default counts as known even before
    // a fetch.
    return platform::RemoteConfig::Source(key) != platform::RemoteConfig::ValueSource::Static;
}

}  // namespace kit
