/*
 * Drives the attribution SDK through one shared state struct and the preference store. Init starts
 * the SDK with its first session held; EndFirstSessionDelay, reached from a caller or from the
 * fallback timer, sends the sharing setting, releases the session and starts the attribution and
 * id queries. Each attribution answer comes back through ThreadDispatcher to
 * OnAttributionInfoFetched, which either caches and announces it or asks again through
 * RequestAttribution. Two flags in the state make the start and the release happen once, and the
 * release flag also decides whether later consent changes are forwarded.
 */
#include "kit/attribution/AdjustAdapter.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/consent/DoNotSell.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/core/ZelvoUtil.h"
#include "kit/qa/LogConstants.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

using platform::Attribution;
constexpr auto kAdjust = LogConstants::SdkType::Adjust;

// One instance serves the whole process. attributionCalls counts requests, not answers, and
// selects both the time-out and the retry branch. A subscription id of 0 means nothing was
// subscribed.
struct AdjustAdapterState {
    bool initialized = false;
    bool endDelayCalled = false;
    int attributionCalls = 0;
    int consentSubscription = 0;
    int doNotSellSubscription = 0;
};

AdjustAdapterState& adjustAdapterState() {
    static AdjustAdapterState s;
    return s;
}

const char* Word(bool b) { return b ? "True" : "False"; }

std::string Stored(std::string_view key, std::string_view absent) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key) : std::string(absent);
}

void Store(std::string_view key, const std::string& value) { engine::PlayerPrefs::SetString(key, value); }

// The lambda takes unsigned char because isspace is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

// Searches from the start after each removal of the 8 characters, so a match formed by joining the
// two remaining pieces is removed as well.
std::string WithoutInstalls(std::string text) {
    for (size_t at; (at = text.find("Installs")) != std::string::npos;) text.erase(at, 8);
    return text;
}

std::string Describe(const AdjustAttribution& a) {
    return fmt::format(
        "TrackerToken: {}, TrackerName: {}, Network: {}, Campaign: {}, Adgroup: {}, Creative: {}, ClickLabel: {}, "
        "CostType: {}, CostAmount: {}, CostCurrency: {}, FbInstallReferrer: {}, JsonResponse: {}",
        a.trackerToken, a.trackerName, a.network, a.campaign, a.adgroup, a.creative, a.clickLabel, a.costType,
        a.costAmount ? fmt::format("{}", *a.costAmount) : "", a.costCurrency, a.fbInstallReferrer, a.jsonResponse);
}

// Turns a callback-style SDK getter into an awaitable task. The getter is a plain function
// pointer, so the four id queries below differ only in the address they pass.
engine::Task<std::string> Query(void (*call)(Attribution::IdCallback)) {
    std::function<void(std::function<void(std::string)>)> ask = [call](std::function<void(std::string)> done) {
        call([done = std::move(done)](std::string id) { done(std::move(id)); });
    };
    return ZelvoUtil::ConvertToTaskOnMainThread<std::string>(ask);
}

// The time-out grows with the attempt number n: 30000 ms for the first, 60000 for the second,
// 90000 for the third. Without a time-out n plays no part.
void AskAttribution(int n, bool withTimeout) {
    auto answer = [](std::optional<AdjustAttribution> record) {
        // The answer is queued through ThreadDispatcher, so the retry logic and the shared state
        // are not touched from inside the SDK's callback.
        ThreadDispatcher::AddAction([record = std::move(record)] { AdjustAdapter::OnAttributionInfoFetched(record); });
    };
    if (withTimeout) Attribution::GetAttributionWithTimeout(long(n) * 30000, answer);
    else Attribution::GetAttribution(answer);
}

}  // namespace

void AdjustAdapter::Init() {
    if (adjustAdapterState().initialized) return;
    // Set before the token check and before the SDK starts, so a failed start is final for the
    // run: a second call returns at once and raises neither event again.
    adjustAdapterState().initialized = true;
    const ZelvoConfig& config = ZelvoConfig::Instance();
    if (config.AdjustAppToken().empty()) {
        engine::Log::Error("AdjustController --> Init() --> config or AdjustAppToken is null!");
        ZelvoLoggingCollector::LogSdkInitFailure(kAdjust, "config or AdjustAppToken is null");
        OnInitializationFailed.InvokeEach("AdjustAdapter.OnInitializationFailed", "config or AdjustAppToken is null");
        return;
    }
    platform::AttributionConfig sdk;
    sdk.appToken = config.AdjustAppToken();
    sdk.environment = config.AdjustEnvironment() == AdjustEnvironment::Sandbox ? platform::AttributionEnvironment::Sandbox
                                                                               : platform::AttributionEnvironment::Production;
    sdk.allowSuppressLogLevel = true;
    sdk.logLevel = "Info";
    sdk.sendInBackground = true;
    // Holds the first session back until Attribution::EndFirstSessionDelay is called, which leaves
    // time to settle consent. Both release paths end in that call.
    sdk.firstSessionDelay = true;
    sdk.preinstallTracking = true;
    sdk.attributionChanged = [](std::optional<AdjustAttribution> record) {
        ThreadDispatcher::AddAction([record = std::move(record)] { OnAttributionChangedDelegate(record); });
    };
    try {
        Attribution::InitSdk(sdk);
        // Runs on its own beside the start; the task is not awaited, so Init goes on to subscribe
        // and raise OnInitialized without waiting for the release.
        FallbackEndFirstSessionDelay();
        adjustAdapterState().consentSubscription =
            ZelvoConsentState::OnConsentKnown.Add([](const ZelvoConsentState::Snapshot& snapshot) {
                // Consent that becomes known before the release is not sent from here, because
                // EndFirstSessionDelay reads the current state itself. After the release, this is
                // how an answer given later replaces the restricted setting.
                if (adjustAdapterState().endDelayCalled) ApplyConsent(&snapshot);
            });
        adjustAdapterState().doNotSellSubscription = DoNotSell::DoNotSellChanged.Add([](bool) {
            // A changed do-not-sell choice alters the enabled flag, so the whole setting is
            // computed and sent again. While consent is unknown there is no snapshot to compute it
            // from.
            if (adjustAdapterState().endDelayCalled && ZelvoConsentState::IsKnown())
                ApplyConsent(&ZelvoConsentState::Current());
        });
        OnInitialized.InvokeEach("AdjustAdapter.OnInitialized");
    } catch (const std::exception& e) {
        ZelvoLoggingCollector::LogSdkInitFailure(kAdjust, e.what());
        OnInitializationFailed.InvokeEach("AdjustAdapter.OnInitializationFailed", e.what());
    }
}

// Waits in 10 steps of 5000 ms and looks at the flag after each one, so the coroutine ends within
// about 5 s of a release made elsewhere and does not linger for the full period.
engine::Task<> AdjustAdapter::FallbackEndFirstSessionDelay() {
    for (int wait = 1; wait <= 10; ++wait) {
        co_await engine::Delay(5000);
        if (adjustAdapterState().endDelayCalled) co_return;
    }
    EndFirstSessionDelay(true);
}

// The flag is set before the first co_await, so a second call, from the fallback or from a consent
// flow, returns without sending or requesting anything twice. The argument only changes the event
// name and the log text.
engine::Task<> AdjustAdapter::EndFirstSessionDelay(bool isCalledFromFallback) {
    if (adjustAdapterState().endDelayCalled) co_return;
    adjustAdapterState().endDelayCalled = true;
    LogFirebaseEvent(isCalledFromFallback ? "c_adj_first_delay_fallback" : "c_adj_first_delay_cmp");
    // Sharing is settled before the session is released, so the first session does not go out
    // ahead of the player's choice. Unknown consent is sent as the strictest setting and is not
    // left unsent.
    if (ZelvoConsentState::IsKnown()) ApplyConsent(&ZelvoConsentState::Current());
    else ApplyRestrictedSharingWhileUnknown(isCalledFromFallback);
    Attribution::EndFirstSessionDelay();
    co_await engine::Delay(1000);
    RequestAttribution(true);
    ZelvoLogger::Log("[ZelvoSdkCheck] AdjustService --> EndFirstSessionDelay() --> GetAttribution invoked");
    // Neither task is awaited; they are started to fill the stored ids early. The IDFV call ends
    // without a query when consent is missing, and a later call can still fetch it.
    GetCachedOrFetchAdjustIdAsync();
    GetCachedOrFetchAdjustIdfvAsync();
    ZelvoLogger::Log("[ZelvoSdkCheck] AdjustService --> EndFirstSessionDelay() invoked");
}

// Sends the on/off switch and the three google_dma options in one setting, each option as the text
// "1" or "0". For example, a consenting player outside the EEA gives eea "0" and both ad options
// "1".
void AdjustAdapter::SendSharing(bool enabled, bool eea, bool adPersonalization, bool adUserData) {
    platform::DataSharingSetting setting;
    setting.enabled = enabled;
    setting.options = {{"google_dma", "eea", eea ? "1" : "0"},
                       {"google_dma", "ad_personalization", adPersonalization ? "1" : "0"},
                       {"google_dma", "ad_user_data", adUserData ? "1" : "0"}};
    Attribution::TrackThirdPartySharing(setting);
}

// Treats the player as inside the EEA with everything refused. The setting stands until
// ApplyConsent sends another one. An exception is logged and swallowed, so EndFirstSessionDelay
// still goes on to release the session.
void AdjustAdapter::ApplyRestrictedSharingWhileUnknown(bool fromFallback) {
    try {
        SendSharing(false, true, false, false);
        ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Adjust third-party sharing: enabled=False reason=consent_unknown fallback={} ",
                                     Word(fromFallback)) +
                         "eea=True adPersonalization=False adUserData=False");
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] Adjust third-party sharing: failed error={}", e.what()));
    }
}

// Sharing is enabled only when analytics is allowed and do-not-sell is off; allowed analytics with
// do-not-sell on therefore sends enabled=false. The ad personalization and ad user data options
// come from consent alone and do not follow the do-not-sell choice.
void AdjustAdapter::ApplyConsent(const ZelvoConsentState::Snapshot* consent) {
    try {
        // GdprApplies is tested here for holding an answer, not for being true. A known "does not
        // apply" passes and is sent as eea "0"; with no answer nothing is sent, and the last
        // setting stays in force.
        if (!consent || !consent->GdprApplies) {
            ZelvoLogger::Log("[ZelvoSdkCheck] Adjust third-party sharing: skipped reason=region_unknown");
            return;
        }
        const bool analytics = consent->AnalyticsAllowed();
        const bool doNotSell = DoNotSell::IsDoNotSell();
        const bool enabled = analytics && !doNotSell;
        SendSharing(enabled, *consent->GdprApplies, consent->AdPersonalizationAllowed(), consent->AdUserDataAllowed());
        ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Adjust third-party sharing: enabled={} ", Word(enabled)) +
                         fmt::format("consent={} doNotSell={} att={} ", Word(analytics), Word(doNotSell), Word(true)) +
                         fmt::format("eea={} adPersonalization={} adUserData={}", Word(*consent->GdprApplies),
                                     Word(consent->AdPersonalizationAllowed()), Word(consent->AdUserDataAllowed())));
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] Adjust third-party sharing: failed error={}", e.what()));
    }
}

// Counts the attempt before asking, so a request that throws uses up a try too. The throw is
// turned into an empty answer and follows the same retry path as a time-out.
void AdjustAdapter::RequestAttribution(bool withTimeout) {
    const int n = ++adjustAdapterState().attributionCalls;
    try {
        AskAttribution(n, withTimeout);
    } catch (const std::exception& e) {
        ZelvoLoggingCollector::LogSdkInitFailure(kAdjust, fmt::format("Attribution request attempt {} threw: {}", n, e.what()));
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] AdjustService --> Attribution request attempt {} threw: {}", n, e.what()));
        OnAttributionInfoFetched(std::nullopt);
    }
}

// Takes the record by value because the coroutine outlives the queued action that started it. With
// a limit of 3, empty answers to attempts 1 and 2 each lead to another timed request after 2 s, an
// empty third to attempt 4 without a time-out, and an empty fourth ends the chain.
engine::Task<> AdjustAdapter::OnAttributionInfoFetched(std::optional<AdjustAttribution> attribution) {
    ZelvoLogger::Log(std::string("[ZelvoSdkCheck] AdjustService --> LogAttribution() trying to Log Attribution attribution is ") +
                     (attribution ? "not" : "") + " null");
    const int n = adjustAdapterState().attributionCalls;
    if (attribution) {
        // The raw answer (click labels, referrers, the whole response) is a debug line only.
        ZelvoLogger::LogDebug("[ZelvoSdkCheck] AdjustService --> Attribution received | " + Describe(*attribution));
        LogFirebaseEvent("c_adj_attribution_received_" + std::to_string(n));
        // The values are stored before the event is raised, so handlers of AttributionInfoFetched
        // can already read them through the getters. An exception from either step is logged and
        // does not cause another request.
        try {
            CacheAttributionInfos(*attribution);
            AttributionInfoFetched.Invoke(*attribution);
        } catch (const std::exception& e) {
            ZelvoLoggingCollector::LogSdkInitFailure(kAdjust, e.what());
            ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] AdjustController --> LogAttribution() --> {}", e.what()));
        }
        co_return;
    }
    if (n < ATTRIBUTION_RETRY_LIMIT) {
        co_await engine::Delay(2000);
        RequestAttribution(true);
    } else if (n == ATTRIBUTION_RETRY_LIMIT) {
        LogFirebaseEvent("c_adj_attribution_timeout");
        const std::string text =
            fmt::format("Attribution is null after {} GetAttributionWithTimeout attempts, waiting without timeout", n);
        ZelvoLoggingCollector::LogSdkInitFailure(kAdjust, text);
        ZelvoLogger::LogError("[ZelvoSdkCheck] AdjustService --> " + text);
        co_await engine::Delay(2000);
        RequestAttribution(false);
    } else {
        LogFirebaseEvent("c_adj_attribution_received_null");
        ZelvoLoggingCollector::LogSdkInitFailure(kAdjust, "GetAttribution without timeout returned null or threw");
        ZelvoLogger::LogError("[ZelvoSdkCheck] AdjustService --> GetAttribution without timeout returned null or threw");
    }
}

// The presence of the network key guards network, campaign and tracker name together, so the three
// always come from the same answer. The offer id has its own guard and can still be filled by a
// later answer.
void AdjustAdapter::CacheAttributionInfos(const AdjustAttribution& attribution) {
    try {
        if (!HasNetworkInfo()) {
            // "Foo Bar Installs" first becomes "Foo Bar " and then "FooBar".
            SetNetworkInfo(WithoutBlanks(WithoutInstalls(attribution.network)));
            SetCampaignInfo(attribution.campaign);
            SetTrackerNameInfo(attribution.trackerName);
        }
        // rfind with position 0 is a prefix test. A click label "cfg-42" stores "42"; a label
        // without the prefix leaves the offer id unset.
        if (!HasOfferIdInfo() && attribution.clickLabel.rfind("cfg-", 0) == 0) SetOfferIdInfo(attribution.clickLabel.substr(4));
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] AdjustService --> GetNetworkInfos() exception : {}", e.what()));
    }
    ZelvoLogger::Log("[ZelvoSdkCheck] AdjustService --> LogAttribution() attribution is set.NetworkInfo: " + NetworkInfo() +
                     ", CampaignInfo: " + CampaignInfo() + ", TrackerNameInfo: " + TrackerNameInfo() +
                     ", OfferIdInfo: " + OfferIdInfo());
}

// Passes a changed attribution to subscribers 10 s after it arrives. It does not touch the stored
// values.
engine::Task<> AdjustAdapter::OnAttributionChangedDelegate(std::optional<AdjustAttribution> attribution) {
    co_await engine::Delay(10000);
    AdjustAttributionChangedDelegate.InvokeEach("AdjustAdapter.AttributionChanged", attribution);
}

void AdjustAdapter::TrackEvent(const std::string& token, const std::string& transactionId) {
    Attribution::TrackEvent(platform::AttributionEvent{token, transactionId});
}

void AdjustAdapter::LogFirebaseEvent(const std::string& eventName) {
    ThreadDispatcher::AddAction([eventName] {
        if (ZelvoFirebaseService::IsInitialized()) {
            ZelvoFirebaseService::LogEvent(eventName);
            return;
        }
        // The handler must remove itself, but its id exists only once Add has returned, so both
        // sides share the number through a pointer. Removing it keeps a repeated OnInitialized
        // from logging the event twice.
        auto id = std::make_shared<int>(0);
        *id = ZelvoFirebaseService::OnInitialized.Add([eventName, id] {
            ZelvoFirebaseService::OnInitialized.Remove(*id);
            ZelvoFirebaseService::LogEvent(eventName);
        });
    });
}

// Writes the network key too, so a real answer arriving afterwards does not replace these three
// values.
void AdjustAdapter::SetTestAttribution() {
    SetNetworkInfo("Zelvo_Test_Network");
    SetCampaignInfo("Zelvo_Test_Campaign");
    SetTrackerNameInfo("Zelvo_Test_TrackerName");
    engine::PlayerPrefs::Save();
}

std::string AdjustAdapter::AdjustAdId() { return Stored(AdjustAdIdKey, ""); }
void AdjustAdapter::SetAdjustAdId(const std::string& value) { Store(AdjustAdIdKey, value); }
std::string AdjustAdapter::AdjustIdfv() { return Stored(AdjustIdfvKey, ""); }
void AdjustAdapter::SetAdjustIdfv(const std::string& value) { Store(AdjustIdfvKey, value); }
std::string AdjustAdapter::NetworkInfo() { return Stored(NetworkKey, "ZelvoUnknownNetwork"); }
void AdjustAdapter::SetNetworkInfo(const std::string& value) { Store(NetworkKey, value); }
std::string AdjustAdapter::CampaignInfo() { return Stored(CampaignKey, "ZelvoUnknownCampaign"); }
void AdjustAdapter::SetCampaignInfo(const std::string& value) { Store(CampaignKey, value); }
std::string AdjustAdapter::TrackerNameInfo() { return Stored(TrackerNameKey, "ZelvoUnknownTrackerName"); }
void AdjustAdapter::SetTrackerNameInfo(const std::string& value) { Store(TrackerNameKey, value); }
std::string AdjustAdapter::OfferIdInfo() { return Stored(OfferIdKey, ""); }
void AdjustAdapter::SetOfferIdInfo(const std::string& value) { Store(OfferIdKey, value); }
bool AdjustAdapter::HasNetworkInfo() { return engine::PlayerPrefs::HasKey(NetworkKey); }
bool AdjustAdapter::HasOfferIdInfo() { return engine::PlayerPrefs::HasKey(OfferIdKey); }

bool AdjustAdapter::AreDeviceIdentifiersAllowed() {
    return ZelvoConsentState::IsKnown() && ZelvoConsentState::Current().AnalyticsAllowed();
}

engine::Task<std::string> AdjustAdapter::GetAdjustIdAsync() { return Query(&Attribution::GetAdid); }
engine::Task<std::string> AdjustAdapter::GetAdjustIdfvAsync() { return Query(&Attribution::GetIdfv); }
engine::Task<std::string> AdjustAdapter::GetAdjustIdfaAsync() { return Query(&Attribution::GetIdfa); }
engine::Task<std::string> AdjustAdapter::GetGoogleAdIdAsync() { return Query(&Attribution::GetGoogleAdId); }

// An empty stored value counts as missing and is queried again. The 2 s wait follows every empty
// answer, including the tenth, so a complete failure takes at least 20 s and stores nothing,
// leaving the next call free to try again.
engine::Task<std::string> AdjustAdapter::FetchIdWithRetries(std::string_view key, engine::Task<std::string> (*query)(),
                                                           std::string_view failure) {
    const std::string stored = engine::PlayerPrefs::GetString(key);
    if (!stored.empty()) co_return stored;
    // The views do not own their characters, so copies are kept in the coroutine frame for use
    // after the waits.
    const std::string keyText(key), failureText(failure);
    for (int attempt = 1; attempt <= 10; ++attempt) {
        std::string id = co_await query();
        if (!id.empty()) {
            engine::PlayerPrefs::SetString(keyText, id);
            co_return id;
        }
        co_await engine::Delay(2000);
    }
    engine::Log::Error(failureText);
    co_return std::string();
}

engine::Task<std::string> AdjustAdapter::GetCachedOrFetchAdjustIdAsync() {
    return FetchIdWithRetries(AdjustAdIdKey, &GetAdjustIdAsync, "AdjustAdId could not be retrieved after retries.");
}

// The two empty results differ: an empty string means no IDFV on this platform or none obtained,
// nullopt means consent withholds it. Consent is checked before the store, so an id saved earlier
// is withheld too once consent is gone.
engine::Task<std::optional<std::string>> AdjustAdapter::GetCachedOrFetchAdjustIdfvAsync() {
    if (!ZelvoUtil::IsIOS()) co_return std::string();
    if (!AreDeviceIdentifiersAllowed()) {
        ZelvoLogger::Log("[ZelvoSdkCheck] Adjust IDFV: shared=False reason=no_consent_or_att");
        co_return std::nullopt;
    }
    co_return co_await FetchIdWithRetries(AdjustIdfvKey, &GetAdjustIdfvAsync, "AdjustAdIDFV could not be retrieved after retries.");
}

engine::Task<std::optional<std::string>> AdjustAdapter::GetVendorIdAsync() {
    if (!AreDeviceIdentifiersAllowed()) {
        ZelvoLogger::Log("[ZelvoSdkCheck] Adjust advertising id: shared=False reason=no_consent_or_att");
        co_return std::nullopt;
    }
    if (ZelvoUtil::IsAndroid()) co_return co_await GetGoogleAdIdAsync();
    if (ZelvoUtil::IsIOS()) co_return co_await GetAdjustIdfaAsync();
    co_return std::string();
}

int AdjustAdapter::AttributionCallCounter() { return adjustAdapterState().attributionCalls; }

// The subscriptions are removed before the state is overwritten, because their ids are kept only
// there.
void AdjustAdapter::ResetForTests() {
    if (adjustAdapterState().consentSubscription)
        ZelvoConsentState::OnConsentKnown.Remove(adjustAdapterState().consentSubscription);
    if (adjustAdapterState().doNotSellSubscription)
        DoNotSell::DoNotSellChanged.Remove(adjustAdapterState().doNotSellSubscription);
    adjustAdapterState() = AdjustAdapterState{};
    OnInitialized.Clear();
    OnInitializationFailed.Clear();
    AdjustAttributionChangedDelegate.Clear();
    AttributionInfoFetched.Clear();
}

}  // namespace kit
