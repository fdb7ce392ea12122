#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// The bidding partner's wrapper of the MAX adapter; JSON {"is_active", "is_optimization_enabled"}.
struct NeftaRemoteConfig {
    bool IsActive = true;
    bool IsOptimizationEnabled = true;

    std::string ToJsonText() const;
    static std::optional<NeftaRemoteConfig> FromJsonText(std::string_view json);
    bool operator==(const NeftaRemoteConfig&) const = default;
};

}  // namespace kit
