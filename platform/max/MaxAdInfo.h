#pragma once
// What the MAX SDK reports about a loaded, shown or paid ad.
#include <cstdint>
#include <string>

namespace platform::max {

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "INTER", "REWARDED", "BANNER", ...
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;  // in currency units
    std::string RevenuePrecision;
    int64_t LatencyMillis = 0;  // of the load
};

}  // namespace platform::max
