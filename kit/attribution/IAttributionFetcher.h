#pragma once
// The attribution values and device ids, for code that must not know the attribution SDK
// (the back-end facade). An id that consent does not allow is answered as none.
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace kit {

class IAttributionFetcher {
public:
    virtual ~IAttributionFetcher() = default;
    virtual bool AreAdIdsAllowed() const = 0;
    // The attribution SDK's device id; empty when it could not be had.
    virtual engine::Task<std::string> GetAdjustIdAsync() = 0;
    virtual engine::Task<std::optional<std::string>> GetAdjustIdfvAsync() = 0;
    // The advertising id; none without consent.
    virtual engine::Task<std::optional<std::string>> GetVendorIdAsync() = 0;
    virtual std::string GetNetworkInfo() const = 0;
    virtual std::string GetCampaignInfo() const = 0;
    virtual std::string GetChannelInfo() const = 0;
    virtual std::string GetOfferIdInfo() const = 0;
};

}  // namespace kit
