/*
 * Writes the record as compact JSON and reads it back under the same two member names, so a
 * written text gives an equal record.
 */
#include "kit/remoteconfig/NeftaRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "kit/remoteconfig/JsonRecord.h"

namespace kit {

std::string NeftaRemoteConfig::ToJsonText() const {
    return nlohmann::ordered_json{{"is_active", IsActive}, {"is_optimization_enabled", IsOptimizationEnabled}}.dump();
}

std::optional<NeftaRemoteConfig> NeftaRemoteConfig::FromJsonText(std::string_view json) {
    std::optional<nlohmann::json> j = jsonrecord::ParseObject(json);
    if (!j) return std::nullopt;
    // Starts from the defaults, so {} or null members leave both switches true.
    NeftaRemoteConfig c;
    jsonrecord::Take(*j, "is_active", c.IsActive);
    jsonrecord::Take(*j, "is_optimization_enabled", c.IsOptimizationEnabled);
    return c;
}

}  // namespace kit
