#pragma once
// The memory block list: per network, ranges of total device memory ("min-max" in MB, both ends
// included) on which the network or a format, or one numbered ad of a format, is switched off.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct RamLimits {
    using Ranges = std::vector<std::string>;
    std::optional<Ranges> All, Banner;
    // Keys "all" or type and index ("inter_1", "rewarded_2").
    std::optional<std::map<std::string, Ranges>> Inter, Rewarded;
};

struct RamBlocked {
    std::optional<RamLimits> Admob, Applovin, AmazonAps, Odeeo, ImmersiveAds, AppOpen, AudioMob, AdInMo, PlayGap;
};

}  // namespace kit
