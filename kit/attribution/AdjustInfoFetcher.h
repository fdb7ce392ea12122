#pragma once
// The attribution source of the back-end facade, read from the attribution adapter.
#include "kit/attribution/IAttributionFetcher.h"

namespace kit {

class AdjustInfoFetcher : public IAttributionFetcher {
public:
    bool AreAdIdsAllowed() const override;
    engine::Task<std::string> GetAdjustIdAsync() override;
    engine::Task<std::optional<std::string>> GetAdjustIdfvAsync() override;
    engine::Task<std::optional<std::string>> GetVendorIdAsync() override;
    std::string GetNetworkInfo() const override;
    std::string GetCampaignInfo() const override;
    // The tracker name.
    std::string GetChannelInfo() const override;
    std::string GetOfferIdInfo() const override;
};

}  // namespace kit
