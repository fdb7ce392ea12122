/*
 * Takes attribution from ZelvoAdjustService's two delegates and reports it through the Firebase
 * callbacks held in the config. A fetched attribution not yet logged waits for Firebase, is sent,
 * is marked as logged in PlayerPrefs, and then waits for Remote Config, where a refetch loop
 * starts unless the user property is already set. A changed attribution takes a shorter path: one
 * event, with no wait and no effect on the logged mark. Both paths share a single static state
 * filled by Init, so Init has to run before anything can be reported.
 */
#include "kit/attribution/ZelvoUserSegmentationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/io/PlayerPrefs.h"
#include "kit/attribution/ZelvoAdjustService.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/LogConstants.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

// The config is borrowed, not owned: it must outlive every callback registered by Init. A
// subscription id of 0 means that nothing is registered.
struct ZelvoUserSegmentationServiceState {
    ZelvoUserSegmentationConfig* config = nullptr;
    bool isFirstSession = false;
    int fetchedSubscription = 0, changedSubscription = 0;
};

// A function-local static is built on first use, so the state does not depend on the
// initialization order of other globals.
ZelvoUserSegmentationServiceState& zelvoUserSegmentationServiceState() {
    static ZelvoUserSegmentationServiceState s;
    return s;
}

const char* SegmentWord(bool b) { return b ? "True" : "False"; }

// Returns the fallback only for an empty string; a value made of spaces counts as set and is kept.
std::string Or(const std::string& value, const char* fallback) { return value.empty() ? fallback : value; }

// Analytics event names allow letters, digits and underscores only; the network is the
// provider's free text.
std::string EventNamePart(std::string text) {
    // Each disallowed byte becomes one underscore, so the length never changes: "My Net-1" gives
    // "My_Net_1". The cast is needed because isalnum is undefined for negative char values, which
    // bytes above 127 can be.
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
    return text;
}

}  // namespace

// The config is stored first because IsAttributionLoggedToFirebase reads the legacy key from it.
// The first-session mark is taken here, before anything can be sent, and stays true for the whole
// run even after the logged flag is written.
void ZelvoUserSegmentationService::Init(ZelvoUserSegmentationConfig& config) {
    zelvoUserSegmentationServiceState().config = &config;
    if (!IsAttributionLoggedToFirebase()) zelvoUserSegmentationServiceState().isFirstSession = true;
    zelvoUserSegmentationServiceState().changedSubscription =
        ZelvoAdjustService::AdjustAttributionChangedDelegate.Add(&OnAttributionChanged);
    zelvoUserSegmentationServiceState().fetchedSubscription =
        ZelvoAdjustService::OnAttributionInfoFetched.Add(&OnAttributionFetched);
}

// The current key wins whenever it exists, even if it holds 0. Only without it is the legacy key
// from the config consulted. With neither key present the answer is false, so a new install counts
// as not logged.
bool ZelvoUserSegmentationService::IsAttributionLoggedToFirebase() {
    if (engine::PlayerPrefs::HasKey(AdjustPpKeyAttributionLogged))
        return engine::PlayerPrefs::GetInt(AdjustPpKeyAttributionLogged, 0) == 1;
    const std::string legacy = zelvoUserSegmentationServiceState().config
                                   ? zelvoUserSegmentationServiceState().config->AdjustAttributionLoggedPPKey
                                   : std::string();
    if (!legacy.empty() && engine::PlayerPrefs::HasKey(legacy)) {
        const bool logged = engine::PlayerPrefs::GetInt(legacy, 0) == 1;
        // Moves the old value to the current key, so this query can write to storage. A legacy
        // value of 1 is stored as 1 under the new key, and later calls return from the first
        // branch without looking at the legacy key.
        SetAttributionLogged(logged);
        return logged;
    }
    return false;
}

void ZelvoUserSegmentationService::SetAttributionLogged(bool value) {
    engine::PlayerPrefs::SetInt(AdjustPpKeyAttributionLogged, value ? 1 : 0);
    // Saved at once rather than left to a later save, since losing the flag would make the next
    // run send the attribution again.
    engine::PlayerPrefs::Save();
}

// SDK start is reported as a success on both paths, whether or not there is something to send.
// When the attribution was already logged, the Remote Config step is skipped too, because it is
// reached only through SendFirebaseEventAndUserProperty.
void ZelvoUserSegmentationService::OnAttributionFetched(const AdjustAttribution& attribution) {
    if (IsAttributionLoggedToFirebase()) {
        ZelvoLogger::Log("[ZelvoSdkCheck] AdjustService --> Init() -->  LogAttribution no need");
        ZelvoLoggingCollector::LogSdkInitSuccess(LogConstants::SdkType::Adjust);
        return;
    }
    ZelvoLoggingCollector::LogSdkInitSuccess(LogConstants::SdkType::Adjust);
    // The attribution is captured by value because the callback may run long after the delegate's
    // reference has ended.
    WaitFirebaseThen([attribution] { SendFirebaseEventAndUserProperty(attribution); });
}

// Does nothing without an attribution, a config or the event callback. The event name depends on
// the mark set by Init, so a change in the run that began unlogged is reported as "first" even if
// the initial send has already finished.
void ZelvoUserSegmentationService::OnAttributionChanged(const std::optional<AdjustAttribution>& attribution) {
    if (!attribution || !zelvoUserSegmentationServiceState().config ||
        !zelvoUserSegmentationServiceState().config->FirebaseLogEventWithParameters)
        return;
    const std::string name =
        zelvoUserSegmentationServiceState().isFirstSession ? "c_adj_attr_changed_first" : "c_adj_attr_changed_after";
    zelvoUserSegmentationServiceState().config->FirebaseLogEventWithParameters(
        name, GetAttributionParameters(*attribution, ZelvoAdjustService::NetworkInfo(),
                                       ZelvoAdjustService::CampaignInfo(), ZelvoAdjustService::TrackerNameInfo()));
}

// Runs the callback immediately when Firebase is ready, otherwise hands it to the subscription.
// Without a config or either delegate the callback is dropped; the logged flag then stays unset,
// so a later run tries again.
void ZelvoUserSegmentationService::WaitFirebaseThen(std::function<void()> onReady) {
    ZelvoUserSegmentationConfig* c = zelvoUserSegmentationServiceState().config;
    if (!c || !c->IsFirebaseInitialized || !c->SubscribeFirebaseInitialized) {
        ZelvoLogger::LogWarning("AdjustController: Firebase delegates not set. Skipping Firebase-dependent init.");
        return;
    }
    if (c->IsFirebaseInitialized()) onReady();
    else c->SubscribeFirebaseInitialized(std::move(onReady));
}

// Same contract as WaitFirebaseThen, but for Remote Config. Dropping the callback here only loses
// the refetch, as the events were handled before this point.
void ZelvoUserSegmentationService::WaitFirebaseRemoteConfigThen(std::function<void()> onReady) {
    ZelvoUserSegmentationConfig* c = zelvoUserSegmentationServiceState().config;
    if (!c || !c->IsFirebaseRemoteConfigInitialized || !c->SubscribeFirebaseRemoteConfigInitialized) {
        ZelvoLogger::LogWarning("AdjustController: Firebase RemoteConfig delegates not set. Skipping Firebase-dependent init.");
        return;
    }
    if (c->IsFirebaseRemoteConfigInitialized()) onReady();
    else c->SubscribeFirebaseRemoteConfigInitialized(std::move(onReady));
}

void ZelvoUserSegmentationService::SendFirebaseEventAndUserProperty(const AdjustAttribution& attribution) {
    // Dereferenced without a check because WaitFirebaseThen does not pass on the callback when the
    // config is null.
    ZelvoUserSegmentationConfig& c = *zelvoUserSegmentationServiceState().config;
    try {
        const std::string networkKey = Or(c.UserNetworkPropertyKey, "user_network");
        const std::string campaignKey = Or(c.UserCampaignPropertyKey, "user_campaign");
        const std::string network = TruncateForFirebase(ZelvoAdjustService::NetworkInfo(), MaxFirebaseUserPropertyValueLength);
        const std::string campaign = TruncateForFirebase(ZelvoAdjustService::CampaignInfo(), MaxFirebaseUserPropertyValueLength);
        c.FirebaseSetUserProperty(networkKey, network);
        c.FirebaseSetUserProperty(campaignKey, campaign);
        ZelvoLogger::Log("[ZelvoSdkCheck] Set User Property - Network : [" + networkKey + ": " + network + "]");
        ZelvoLogger::Log("[ZelvoSdkCheck] Set User Property - Campaign : [" + campaignKey + ": " + campaign + "]");
        // The limit applies to prefix and network together: the default "c_adj_" takes 6 of the 40
        // characters and leaves 34 for the network name.
        const std::string custom = TruncateForFirebase(Or(c.AttributionCustomEventNamePrefix, "c_adj_") + EventNamePart(ZelvoAdjustService::NetworkInfo()),
                                                       MaxFirebaseEventNameLength);
        const std::string parametric = Or(c.AttributionParametricEventName, "c_adjust_attribution");
        c.FirebaseLogEvent(custom);
        c.FirebaseLogEventWithParameters(parametric, GetAttributionParameters(attribution));
        ZelvoLogger::Log("[ZelvoSdkCheck] Sending to Firebase Custom Event Adjust Network: " + custom);
        ZelvoLogger::Log("[ZelvoSdkCheck] Sending to Firebase Parametric Event Adjust Attribution: " + parametric);
        // Set only after both properties and both events went through. An exception earlier in the
        // block leaves the flag unset, so a later run sends everything again, including the parts
        // that had succeeded.
        SetAttributionLogged(true);
        ZelvoLogger::Log("AdjustController --> LogAction() --> " + ZelvoAdjustService::NetworkInfo());
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] AdjustController --> LogAction() --> {}", e.what()));
    }
    // Outside the try block, so the Remote Config step follows even when sending failed.
    WaitFirebaseRemoteConfigThen(&OnFirebaseRemoteConfigReady);
}

// Builds the list in a fixed order and cuts each value to 100 bytes. Empty attribution fields are
// still added with an empty value, while the old* entries appear only when the matching argument
// is not empty; the first send omits those arguments and so has none of them.
std::vector<EventParameter> ZelvoUserSegmentationService::GetAttributionParameters(const AdjustAttribution& a,
                                                                                  const std::string& oldNetworkInfo,
                                                                                  const std::string& oldCampaignInfo,
                                                                                  const std::string& oldTrackerNameInfo) {
    std::vector<EventParameter> out;
    auto add = [&out](const char* name, const std::string& value) {
        out.push_back({name, TruncateForFirebase(value, MaxFirebaseEventParameterValueLength)});
    };
    add("trackerToken", a.trackerToken);
    add("trackerName", a.trackerName);
    add("network", a.network);
    add("campaign", a.campaign);
    add("adgroup", a.adgroup);
    add("creative", a.creative);
    add("clickLabel", a.clickLabel);
    add("costType", a.costType);
    // A missing cost becomes an empty string, which keeps it distinct from a real cost of 0.
    add("costAmount", a.costAmount ? fmt::format("{}", *a.costAmount) : "");
    add("costCurrency", a.costCurrency);
    add("fbInstallReferrer", a.fbInstallReferrer);
    // The device id leaves the app only when the adapter allows identifiers. The log line records
    // that decision without printing the id.
    const bool ids = AdjustAdapter::AreDeviceIdentifiersAllowed();
    if (ids) add("adid", ZelvoAdjustService::AdjustAdId());
    ZelvoLogger::Log(std::string("[ZelvoSdkCheck] Firebase attribution event: adid=") + (ids ? "included" : "excluded"));
    if (!oldNetworkInfo.empty()) add("oldNetworkInfo", ZelvoAdjustService::NetworkInfo());
    if (!oldCampaignInfo.empty()) add("oldCampaignInfo", ZelvoAdjustService::CampaignInfo());
    if (!oldTrackerNameInfo.empty()) add("oldTrackerNameInfo", ZelvoAdjustService::TrackerNameInfo());
    return out;
}

// Length is counted in bytes, not in visible characters. A value exactly at the limit is returned
// whole.
std::string ZelvoUserSegmentationService::TruncateForFirebase(const std::string& value, size_t maxLength) {
    return value.size() <= maxLength ? value : value.substr(0, maxLength);
}

void ZelvoUserSegmentationService::OnFirebaseRemoteConfigReady() {
    ZelvoUserSegmentationConfig* c = zelvoUserSegmentationServiceState().config;
    // A missing callback counts as "not set" and leads to the refetch loop.
    const bool set = c && c->IsUserPropertySet && c->IsUserPropertySet();
    if (set) {
        ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] User Prop is Set: {} Refetch not needed.", SegmentWord(set)));
        ZelvoLogger::Log("User property is set");
        return;
    }
    TryFetchWithRetryAsync(5);
}

// Waits 5000 before the first attempt, then refetches until the user property is set or maxRetry
// attempts are used. The pause triples up to a cap: 10000, 30000, 90000, then 120000 instead of
// 270000. With maxRetry 5 and instant fetches, attempts begin at 5000, 15000, 45000, 135000 and
// 255000.
engine::Task<> ZelvoUserSegmentationService::TryFetchWithRetryAsync(int maxRetry) {
    int attempt = 0, pause = 10000;
    co_await engine::Delay(5000);
    while (attempt < maxRetry) {
        ++attempt;
        ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Refetching RC Values Attempt:{}", attempt));
        try {
            ZelvoUserSegmentationConfig& c = *zelvoUserSegmentationServiceState().config;
            co_await c.FetchRemoteConfigAsync();
            const bool set = c.IsUserPropertySet();
            ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Checking User Property set:{}", SegmentWord(set)));
            if (set) {
                ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] User Prop is Set: {}  Refetch succeeded.", SegmentWord(set)));
                co_return;
            }
        } catch (const std::exception& e) {
            ZelvoLogger::LogWarning(fmt::format("⚠️ Fetch attempt #{} failed: {}", attempt, e.what()));
        }
        // Reached both after an exception and after a fetch that left the property unset. It
        // stands after the catch block because co_await is not allowed inside a handler.
        co_await engine::Delay(pause);
        pause = std::min(pause * 3, 120000);
    }
}

// Unsubscribes before clearing the state, since the ids needed for removal are stored in it.
void ZelvoUserSegmentationService::ResetForTests() {
    if (zelvoUserSegmentationServiceState().fetchedSubscription)
        ZelvoAdjustService::OnAttributionInfoFetched.Remove(zelvoUserSegmentationServiceState().fetchedSubscription);
    if (zelvoUserSegmentationServiceState().changedSubscription)
        ZelvoAdjustService::AdjustAttributionChangedDelegate.Remove(
            zelvoUserSegmentationServiceState().changedSubscription);
    zelvoUserSegmentationServiceState() = ZelvoUserSegmentationServiceState{};
}

}  // namespace kit
