/*
 * Converts the revenue switches to and from JSON text, with the same three keys in both
 * directions.
 */
#include "kit/remoteconfig/AdRevenueEventConfig.h"

#include <nlohmann/json.hpp>

#include "kit/remoteconfig/JsonRecord.h"

namespace kit {

std::string AdRevenueEventConfig::ToJsonText() const {
    return nlohmann::ordered_json{{"admob", AdMob}, {"admobBackfill", AdMobBackfill}, {"max", Max}}.dump();
}

std::optional<AdRevenueEventConfig> AdRevenueEventConfig::FromJsonText(std::string_view json) {
    std::optional<nlohmann::json> j = jsonrecord::ParseObject(json);
    // Text that ParseObject rejects gives nullopt, so callers can tell it from an object without
    // members.
    if (!j) return std::nullopt;
    AdRevenueEventConfig c;
    jsonrecord::Take(*j, "admob", c.AdMob);
    jsonrecord::Take(*j, "admobBackfill", c.AdMobBackfill);
    jsonrecord::Take(*j, "max", c.Max);
    return c;
}

}  // namespace kit
