/*
 * Answers the IAttributionFetcher interface by forwarding to static calls, so its users need no
 * knowledge of the SDK. It holds no state: values and ids come from ZelvoAdjustService, while the
 * consent check goes straight to AdjustAdapter.
 */
#include "kit/attribution/AdjustInfoFetcher.h"

#include "kit/attribution/ZelvoAdjustService.h"

namespace kit {

bool AdjustInfoFetcher::AreAdIdsAllowed() const { return AdjustAdapter::AreDeviceIdentifiersAllowed(); }
engine::Task<std::string> AdjustInfoFetcher::GetAdjustIdAsync() { return ZelvoAdjustService::GetAdjustIdAsync(); }
engine::Task<std::optional<std::string>> AdjustInfoFetcher::GetAdjustIdfvAsync() { return ZelvoAdjustService::GetAdjustIdfvAsync(); }
engine::Task<std::optional<std::string>> AdjustInfoFetcher::GetVendorIdAsync() { return ZelvoAdjustService::GetVendorIdAsync(); }
std::string AdjustInfoFetcher::GetNetworkInfo() const { return ZelvoAdjustService::NetworkInfo(); }
std::string AdjustInfoFetcher::GetCampaignInfo() const { return ZelvoAdjustService::CampaignInfo(); }
std::string AdjustInfoFetcher::GetChannelInfo() const { return ZelvoAdjustService::TrackerNameInfo(); }
std::string AdjustInfoFetcher::GetOfferIdInfo() const { return ZelvoAdjustService::OfferIdInfo(); }

}  // namespace kit
