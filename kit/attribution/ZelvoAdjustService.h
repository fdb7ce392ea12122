/*
 * Forwards static calls to AdjustAdapter and keeps no state of its own, so both classes show the
 * same stored values and events.
 */
#pragma once
// The kit's attribution facade for the rest of the kit and the game.
#include <optional>
#include <string>
#include <string_view>

#include "kit/attribution/AdjustAdapter.h"

namespace kit {

class ZelvoAdjustService {
public:
    static constexpr std::string_view AdjustAdIdPpKey = AdjustAdapter::AdjustAdIdKey;

    static void Init() { AdjustAdapter::Init(); }
    // Passes false to mark the release as coming from a caller and not from the fallback timer.
    // The task is dropped, so this returns without waiting for the attribution request.
    static void EndFirstSessionDelay() { AdjustAdapter::EndFirstSessionDelay(false); }
    static void SetTestAttribution() { AdjustAdapter::SetTestAttribution(); }
    static void TrackEvent(const std::string& token, const std::string& transactionId = {}) {
        AdjustAdapter::TrackEvent(token, transactionId);
    }
    // Uses the adapter's cached lookup with retries, unlike the adapter method of the same name,
    // which makes a single uncached query.
    static engine::Task<std::string> GetAdjustIdAsync() { return AdjustAdapter::GetCachedOrFetchAdjustIdAsync(); }
    static engine::Task<std::optional<std::string>> GetAdjustIdfvAsync() { return AdjustAdapter::GetCachedOrFetchAdjustIdfvAsync(); }
    static engine::Task<std::optional<std::string>> GetVendorIdAsync() { return AdjustAdapter::GetVendorIdAsync(); }
    static std::string GetNetworkInfo() { return AdjustAdapter::NetworkInfo(); }
    static std::string GetCampaignInfo() { return AdjustAdapter::CampaignInfo(); }
    static std::string GetTrackerNameInfo() { return AdjustAdapter::TrackerNameInfo(); }
    // Reads the store only and starts no query, so it is empty until a fetch has succeeded.
    static std::string AdjustAdId() { return AdjustAdapter::AdjustAdId(); }
    static std::string AdjustIdfv() { return AdjustAdapter::AdjustIdfv(); }
    static std::string NetworkInfo() { return AdjustAdapter::NetworkInfo(); }
    static std::string CampaignInfo() { return AdjustAdapter::CampaignInfo(); }
    static std::string TrackerNameInfo() { return AdjustAdapter::TrackerNameInfo(); }
    static std::string OfferIdInfo() { return AdjustAdapter::OfferIdInfo(); }

    // These are references to the adapter's events, not copies: a handler added under either name
    // is in the same list, and the adapter's ResetForTests clears it for both.
    static inline KitEvent<>& OnInitialized = AdjustAdapter::OnInitialized;
    static inline KitEvent<const std::string&>& OnInitializationFailed = AdjustAdapter::OnInitializationFailed;
    static inline KitEvent<const std::optional<AdjustAttribution>&>& AdjustAttributionChangedDelegate =
        AdjustAdapter::AdjustAttributionChangedDelegate;
    static inline KitEvent<const AdjustAttribution&>& OnAttributionInfoFetched = AdjustAdapter::AttributionInfoFetched;
};

}  // namespace kit
