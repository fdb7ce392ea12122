#pragma once
// What the SDK says about a loaded ad: the ad source that filled it and how long the load took.
#include <cstdint>
#include <string>

namespace platform::gma {

struct ResponseInfo {
    std::string ResponseId;
    std::string AdSourceName;  // of the loaded adapter response
    int64_t LatencyMillis = 0;
    std::string ToString() const {
        return "{ResponseId: " + ResponseId + ", AdSource: " + AdSourceName + ", LatencyMillis: " + std::to_string(LatencyMillis) + "}";
    }
};

}  // namespace platform::gma
