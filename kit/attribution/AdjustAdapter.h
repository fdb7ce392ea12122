#pragma once
// The attribution SDK for the kit: started with its first-session delay held until consent is
// settled (or 50 s have passed), told what the player allows for Google's DMA signals, asked
// for the install's attribution with growing time-outs, and its answers and ids kept in the
// preference store (the first attribution of an install is never overwritten). Main thread.
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/core/KitEvent.h"
#include "platform/Attribution.h"

namespace kit {

using AdjustAttribution = platform::AttributionRecord;

class AdjustAdapter {
public:
    static constexpr int ATTRIBUTION_RETRY_LIMIT = 3;
    static constexpr std::string_view AdjustAdIdKey = "AdjustAdId";
    static constexpr std::string_view AdjustIdfvKey = "AdjustIDFV";
    static constexpr std::string_view NetworkKey = "Adj_Network_Info";
    static constexpr std::string_view CampaignKey = "Adj_Campaign_Info";
    static constexpr std::string_view TrackerNameKey = "Adj_TrackerName_Info";
    static constexpr std::string_view OfferIdKey = "Adj_OfferId_Info";

    static void Init();
    // Once a run; not awaited by its callers.
    static engine::Task<> EndFirstSessionDelay(bool isCalledFromFallback);
    static void SetTestAttribution();
    // One event of the game for the attribution SDK; a transaction id (none when empty) makes
    // the attribution service count a repeated send once.
    static void TrackEvent(const std::string& token, const std::string& transactionId);

    // The stored values, or their stand-ins while nothing is stored.
    static std::string AdjustAdId();
    static void SetAdjustAdId(const std::string& value);
    static std::string AdjustIdfv();
    static void SetAdjustIdfv(const std::string& value);
    static std::string NetworkInfo();
    static void SetNetworkInfo(const std::string& value);
    static std::string CampaignInfo();
    static void SetCampaignInfo(const std::string& value);
    static std::string TrackerNameInfo();
    static void SetTrackerNameInfo(const std::string& value);
    static std::string OfferIdInfo();
    static void SetOfferIdInfo(const std::string& value);
    static bool HasNetworkInfo();
    static bool HasOfferIdInfo();
    // The consent state is known and allows analytics.
    static bool AreDeviceIdentifiersAllowed();
    static bool IsTrackingAllowedByAtt() { return true; }

    // One uncached SDK query each, completing on the main thread.
    static engine::Task<std::string> GetAdjustIdAsync();
    static engine::Task<std::string> GetAdjustIdfvAsync();
    static engine::Task<std::string> GetAdjustIdfaAsync();
    static engine::Task<std::string> GetGoogleAdIdAsync();
    // The stored id, else up to 10 queries 2 s apart; empty when none came (stored once found).
    static engine::Task<std::string> GetCachedOrFetchAdjustIdAsync();
    static engine::Task<std::optional<std::string>> GetCachedOrFetchAdjustIdfvAsync();
    // Not cached: none without consent.
    static engine::Task<std::optional<std::string>> GetVendorIdAsync();

    static void ApplyConsent(const ZelvoConsentState::Snapshot* consent);
    static void ApplyRestrictedSharingWhileUnknown(bool fromFallback);
    static void RequestAttribution(bool withTimeout);
    static engine::Task<> OnAttributionInfoFetched(std::optional<AdjustAttribution> attribution);
    static engine::Task<> OnAttributionChangedDelegate(std::optional<AdjustAttribution> attribution);
    static void CacheAttributionInfos(const AdjustAttribution& attribution);
    // Logged once analytics is up, whenever that is.
    static void LogFirebaseEvent(const std::string& eventName);
    static engine::Task<> FallbackEndFirstSessionDelay();

    static inline KitEvent<> OnInitialized;
    // A start that will not happen in this run (no token, the SDK's start threw), so that the
    // start-up step waiting on the start can end as failed.
    static inline KitEvent<const std::string&> OnInitializationFailed;
    static inline KitEvent<const std::optional<AdjustAttribution>&> AdjustAttributionChangedDelegate;
    static inline KitEvent<const AdjustAttribution&> AttributionInfoFetched;

    static int AttributionCallCounter();
    static void ResetForTests();

private:
    static engine::Task<std::string> FetchIdWithRetries(std::string_view key, engine::Task<std::string> (*query)(),
                                                       std::string_view failure);
    static void SendSharing(bool enabled, bool eea, bool adPersonalization, bool adUserData);
};

}  // namespace kit
