#pragma once
// Which ad sources report their revenue to analytics; JSON {"admob", "admobBackfill", "max"}.
// Members left out keep their defaults; unknown ones are ignored.
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct AdRevenueEventConfig {
    bool AdMob = true;
    bool AdMobBackfill = true;
    bool Max = true;

    std::string ToJsonText() const;
    static std::optional<AdRevenueEventConfig> FromJsonText(std::string_view json);
    bool operator==(const AdRevenueEventConfig&) const = default;
};

}  // namespace kit
