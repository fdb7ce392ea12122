/*
 * Keeps two maps under one mutex, the current load attempt and the id fixed at show time, both
 * keyed by mediation and ad unit, and reads them back while building event messages. With no
 * recorded attempt for a unit, its events carry neither a request id nor a load duration, so
 * OnLoadAttempt has to come first. Showing an ad copies the current id into the second map, so a
 * load started while that ad is on screen does not change the id on its later revenue events.
 * Finished messages go to AdAnalyticsService; revenue messages are built only after
 * ShouldLogAdRevenue agrees.
 */
#include "kit/ads/AdAnalyticsCollector.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "api/Guid.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "kit/ads/AdAnalyticsConstants.h"
#include "kit/ads/AdAnalyticsFailedMessage.h"
#include "kit/ads/AdAnalyticsLoadFailedMessage.h"
#include "kit/ads/AdAnalyticsLoadedMessage.h"
#include "kit/ads/AdAnalyticsLog.h"
#include "kit/ads/AdAnalyticsRevenueMessage.h"
#include "kit/ads/AdAnalyticsService.h"
#include "kit/ads/AdAnalyticsShownMessage.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/remoteconfig/RemoteConfigData.h"

namespace kit {
namespace {

using Mediation = AdAnalyticsConstants::Mediation;
using Text = AdAnalyticsCollector::Text;

// One load attempt. It is stored and replaced as a whole, so the id and the start time always
// belong to the same attempt.
struct RequestState {
    std::string RequestId;
    int64_t LoadStartedAtUtcTicks = 0;
};

// One lock guards both maps. A new attempt or show overwrites the entry under its key and only
// ResetForTests removes entries, so the maps grow with the number of distinct mediation and ad
// unit pairs, not with the number of ads.
struct Requests {
    std::mutex lock;
    std::map<std::string, RequestState> active;
    std::map<std::string, std::string> shown;
};

// The function-local static is built on first use, and the language makes that first use
// thread-safe, so callers need no set-up step.
Requests& adRequests() {
    static Requests requests;
    return requests;
}

// Runs the body and returns its result, or the fallback if it throws. By default the fallback is
// an empty value of the body's return type: no text, no number, or false for a bool.
template <class F, class R = std::invoke_result_t<F>>
R Guarded(std::string_view method, F&& body, R fallback = R{}) {
    try {
        return body();
    } catch (...) {
        AdAnalyticsLog::SafeFail(method, std::current_exception());
        return fallback;
    }
}

// Separate from Guarded because a void body has no result to return and no fallback value could be
// declared for it.
template <class F>
void GuardedVoid(std::string_view method, F&& body) {
    try {
        body();
    } catch (...) {
        AdAnalyticsLog::SafeFail(method, std::current_exception());
    }
}

// Turns an empty string into "no value", so that value_or can supply a default for it.
Text NonEmpty(const std::string& s) { return s.empty() ? Text{} : Text{s}; }

// Null info and an empty network name both come out as no value, which lets callers choose between
// "Unknown" and leaving the network unset.
Text MaxNetwork(const platform::max::MaxAdInfo* info) { return info ? NonEmpty(info->NetworkName) : Text{}; }

// Unlike the network, an empty creative id stays a present but empty text; only null info gives no
// value.
Text MaxCreative(const platform::max::MaxAdInfo* info) { return info ? Text{info->CreativeIdentifier} : Text{}; }

std::string Lower(std::string s) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string OrInterstitial(const std::string& adType) {
    return adType.empty() ? std::string(AdAnalyticsConstants::AdType::Interstitial) : adType;
}

std::string Str(std::string_view s) { return std::string(s); }

}  // namespace

// Joins the two parts with a bar, so "max" and "unit1" give "max|unit1". Readers and writers of
// both maps must build their keys here, or lookups would miss.
std::string AdAnalyticsCollector::Key(std::string_view mediation, std::string_view adUnit) {
    return Str(mediation) + "|" + Str(adUnit);
}

// A second attempt for the same unit replaces the first, so from then on GetRequestId and
// GetLoadDurationMs describe the newer one.
void AdAnalyticsCollector::OnLoadAttempt(std::string_view mediation, std::string_view adUnit) {
    GuardedVoid("OnLoadAttempt", [&] {
        if (adUnit.empty()) return;
        // The id and the time are taken before the lock, which keeps the locked part down to the
        // map write.
        RequestState request{api::Guid::NewGuid().ToString(), engine::WallClock::UtcNow().ticks};
        std::lock_guard hold(adRequests().lock);
        adRequests().active[Key(mediation, adUnit)] = std::move(request);
    });
}

// Returns a copy made under the lock, so the result stays valid when another thread replaces the
// entry. An empty or unknown unit gives no value.
Text AdAnalyticsCollector::GetRequestId(std::string_view mediation, std::string_view adUnit) {
    return Guarded("GetRequestId", [&]() -> Text {
        if (adUnit.empty()) return {};
        std::lock_guard hold(adRequests().lock);
        auto found = adRequests().active.find(Key(mediation, adUnit));
        if (found == adRequests().active.end()) return {};
        return found->second.RequestId;
    });
}

// Measures from the recorded attempt to the moment of this call, so it has to be called when the
// load event arrives. The entry is left in place, and a later call gives a larger figure as the
// clock moves on.
std::optional<int64_t> AdAnalyticsCollector::GetLoadDurationMs(std::string_view mediation, std::string_view adUnit) {
    return Guarded("GetLoadDurationMs", [&]() -> std::optional<int64_t> {
        if (adUnit.empty()) return {};
        int64_t started = 0;
        {
            std::lock_guard hold(adRequests().lock);
            auto found = adRequests().active.find(Key(mediation, adUnit));
            if (found == adRequests().active.end()) return {};
            // Only the start time leaves the locked block; the clock is read after the lock is
            // released.
            started = found->second.LoadStartedAtUtcTicks;
        }
        return (engine::WallClock::UtcNow().ticks - started) / engine::TimeSpan::TicksPerMillisecond;
    });
}

// Copies the unit's current request id into the shown map, replacing the id of the previous show.
// Call it when the ad appears, before the next OnLoadAttempt for the unit overwrites the current
// id.
void AdAnalyticsCollector::FreezeImpressionRequestId(std::string_view mediation, std::string_view adUnit) {
    GuardedVoid("FreezeImpressionRequestId", [&] {
        if (adUnit.empty()) return;
        // GetRequestId takes the same non-recursive mutex, so it must finish before the lock below
        // is taken; calling it with the lock held would deadlock.
        const Text id = GetRequestId(mediation, adUnit);
        // With no current id there is nothing to freeze, and an id frozen earlier stays as it is.
        if (!id || id->empty()) return;
        std::lock_guard hold(adRequests().lock);
        adRequests().shown[Key(mediation, adUnit)] = *id;
    });
}

// Prefers the frozen id and falls back to the current attempt. If load A is shown and load B then
// starts, this still returns A's id while GetRequestId returns B's.
Text AdAnalyticsCollector::GetImpressionRequestId(std::string_view mediation, std::string_view adUnit) {
    return Guarded("GetImpressionRequestId", [&]() -> Text {
        if (adUnit.empty()) return {};
        {
            // The inner block releases the lock before the fallback, because GetRequestId locks
            // the same mutex again.
            std::lock_guard hold(adRequests().lock);
            auto found = adRequests().shown.find(Key(mediation, adUnit));
            if (found != adRequests().shown.end()) return found->second;
        }
        return GetRequestId(mediation, adUnit);
    });
}

// Revenue is logged only when Adjust has given an offer id and the remote config switches this
// mediation on. A mediation word other than the three below gives false, and so does an exception
// while reading the config.
bool AdAnalyticsCollector::ShouldLogAdRevenue(std::string_view mediation) {
    return Guarded("ShouldLogAdRevenue", [&] {
        if (AdjustAdapter::OfferIdInfo().empty()) return false;
        const kit::AdRevenueEventConfig config = RemoteConfigData::AdRevenueEventConfig().Value();
        if (mediation == Mediation::AdMob) return config.AdMob;
        if (mediation == Mediation::AdmobBackfill) return config.AdMobBackfill;
        if (mediation == Mediation::Max) return config.Max;
        return false;
    });
}

// Has its own guard because it can also be called directly; when a Log method calls it, a service
// failure is reported under "AddMessage" and does not reach the outer guard.
void AdAnalyticsCollector::AddMessage(std::shared_ptr<const AdAnalyticsMessage> message) {
    GuardedVoid("AddMessage", [&] { AdAnalyticsService::Instance().LogEvent(message); });
}

void AdAnalyticsCollector::AddCustomMessage(const std::string& indexName,
                                            std::shared_ptr<const AdAnalyticsMessage> message) {
    GuardedVoid("AddCustomMessage", [&] { AdAnalyticsService::Instance().LogCustomEvent(indexName, message); });
}

// The outer guard covers building the message, including the lookups and string copies. The
// duration is computed here, so it runs from the attempt to this call. A missing network is
// written as "Unknown", while the shown event leaves it unset.
void AdAnalyticsCollector::LogMaxInterstitialLoaded(const std::string& adUnitId,
                                                    const platform::max::MaxAdInfo* adInfo,
                                                    const std::string& adType) {
    GuardedVoid("LogMaxInterstitialLoaded", [&] {
        AddMessage(std::make_shared<AdAnalyticsLoadedMessage>(
            Str(Mediation::Max), OrInterstitial(adType), MaxNetwork(adInfo).value_or("Unknown"), adUnitId,
            GetRequestId(Mediation::Max, adUnitId), MaxCreative(adInfo), GetLoadDurationMs(Mediation::Max, adUnitId)));
    });
}

void AdAnalyticsCollector::LogMaxRewardedLoaded(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo) {
    LogMaxInterstitialLoaded(adUnitId, adInfo, Str(AdAnalyticsConstants::AdType::Rewarded));
}

void AdAnalyticsCollector::LogMaxInterstitialShown(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo,
                                                   const std::string& adType) {
    GuardedVoid("LogMaxInterstitialShown", [&] {
        // Freezing comes first so that the lookup below returns the id of the ad now being shown,
        // not the one kept from the unit's previous show.
        FreezeImpressionRequestId(Mediation::Max, adUnitId);
        AddMessage(std::make_shared<AdAnalyticsShownMessage>(Str(Mediation::Max), OrInterstitial(adType),
                                                             MaxNetwork(adInfo), adUnitId,
                                                             GetImpressionRequestId(Mediation::Max, adUnitId),
                                                             MaxCreative(adInfo)));
    });
}

void AdAnalyticsCollector::LogMaxRewardedShown(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo) {
    LogMaxInterstitialShown(adUnitId, adInfo, Str(AdAnalyticsConstants::AdType::Rewarded));
}

// The mediation must be the same word that was passed to OnLoadAttempt, since it is part of the
// key; "admob" and "admobbackfill" keep separate attempts for the same ad unit. An absent or empty
// source name becomes "Unknown".
void AdAnalyticsCollector::LogAdMobLoaded(std::string_view mediation, const std::string& adType,
                                          const std::string& adUnit, const Text& responseId,
                                          const Text& adSourceName) {
    GuardedVoid("LogAdMobLoaded", [&] {
        AddMessage(std::make_shared<AdAnalyticsLoadedMessage>(
            Str(mediation), OrInterstitial(adType), adSourceName && !adSourceName->empty() ? *adSourceName : "Unknown",
            adUnit, GetRequestId(mediation, adUnit), responseId, GetLoadDurationMs(mediation, adUnit)));
    });
}

void AdAnalyticsCollector::LogAdMobShown(std::string_view mediation, const std::string& adType,
                                         const std::string& adUnit, const Text& responseId,
                                         const Text& adSourceName) {
    GuardedVoid("LogAdMobShown", [&] {
        // Same order as for MAX: freeze, then look up, so later paid events of this ad find the
        // same id.
        FreezeImpressionRequestId(mediation, adUnit);
        AddMessage(std::make_shared<AdAnalyticsShownMessage>(Str(mediation), OrInterstitial(adType), adSourceName,
                                                             adUnit, GetImpressionRequestId(mediation, adUnit),
                                                             responseId));
    });
}

// Uses the current attempt's id, as nothing was shown. The ad type is passed on unchanged, without
// the "interstitial" default that the loaded and shown events apply.
void AdAnalyticsCollector::LogAdLoadFailure(const std::string& mediation, const std::string& adType,
                                            const std::string& adUnit, const Text& errorMessage) {
    GuardedVoid("LogAdLoadFailure", [&] {
        AddMessage(std::make_shared<AdAnalyticsLoadFailedMessage>(mediation, adType, adUnit, errorMessage,
                                                                  GetRequestId(mediation, adUnit), Text{},
                                                                  GetLoadDurationMs(mediation, adUnit)));
    });
}

void AdAnalyticsCollector::LogInterstitialDisplayFailed(const std::string& mediation, const std::string& adUnit,
                                                        const Text& network, const Text& errorMessage,
                                                        const std::string& adType) {
    GuardedVoid("LogInterstitialDisplayFailed", [&] {
        AddMessage(std::make_shared<AdAnalyticsFailedMessage>(mediation, OrInterstitial(adType), network, adUnit,
                                                              errorMessage, GetImpressionRequestId(mediation, adUnit),
                                                              Text{}));
    });
}

void AdAnalyticsCollector::LogRewardedDisplayFailed(const std::string& mediation, const std::string& adUnit,
                                                    const Text& network, const Text& errorMessage) {
    LogInterstitialDisplayFailed(mediation, adUnit, network, errorMessage, Str(AdAnalyticsConstants::AdType::Rewarded));
}

namespace {

// Shared by both AdMob revenue overloads, which differ only in the offer id and the destination.
// The network is always "Unknown" and the placement is left unset, as neither is among the
// arguments.
std::shared_ptr<AdAnalyticsRevenueMessage> AdMobRevenue(const platform::gma::AdValue& value, const std::string& adType,
                                                        const std::string& mediation, const std::string& adUnit,
                                                        const Text& responseId, const Text& offerId) {
    // The cast to double comes before the division, so fractions survive: 2500 micros become
    // 0.0025 currency units.
    const double revenue = static_cast<double>(value.Value) / 1'000'000.0;
    return std::make_shared<AdAnalyticsRevenueMessage>(
        mediation, adType, std::string("Unknown"), revenue,
        value.CurrencyCode.empty() ? std::string("USD") : value.CurrencyCode, adUnit, Text{},
        std::string(platform::gma::AdValue::PrecisionName(value.Precision)),
        AdAnalyticsCollector::GetImpressionRequestId(mediation, adUnit), responseId, offerId);
}

}  // namespace

// A null value or a mediation that is switched off ends the call quietly, with nothing logged.
// This overload sends no offer id.
void AdAnalyticsCollector::LogAdMobAdRevenue(const platform::gma::AdValue* adValue, const std::string& adType,
                                             const std::string& mediation, const std::string& adUnit,
                                             const Text& responseId) {
    GuardedVoid("LogAdMobAdRevenue", [&] {
        if (!adValue || !ShouldLogAdRevenue(mediation)) return;
        AddMessage(AdMobRevenue(*adValue, adType, mediation, adUnit, responseId, Text{}));
    });
}

// Same checks as the overload above, but the message goes to the named index and carries the
// Adjust offer id, which ShouldLogAdRevenue has just found non-empty.
void AdAnalyticsCollector::LogAdMobAdRevenue(const std::string& indexName, const platform::gma::AdValue* adValue,
                                             const std::string& adType, const std::string& mediation,
                                             const std::string& adUnit, const Text& responseId) {
    GuardedVoid("LogAdMobAdRevenue", [&] {
        if (!adValue || !ShouldLogAdRevenue(mediation)) return;
        AddCustomMessage(indexName,
                         AdMobRevenue(*adValue, adType, mediation, adUnit, responseId, AdjustAdapter::OfferIdInfo()));
    });
}

namespace {

// Expects lowercase input. "rewarded" is tested before "inter", so a format containing both, such
// as "rewarded_inter", counts as rewarded. Formats that match nothing give no value, and the
// callers then log nothing.
Text MaxAdType(const std::string& format, bool withBanner) {
    if (format.find("rewarded") != std::string::npos) return Str(AdAnalyticsConstants::AdType::Rewarded);
    if (format.find("inter") != std::string::npos) return Str(AdAnalyticsConstants::AdType::Interstitial);
    if (withBanner && format.find("banner") != std::string::npos) return Str(AdAnalyticsConstants::AdType::Banner);
    return {};
}

// Tolerates null info by using zero revenue and an empty unit, for which the request id lookup
// gives no value. The callers here return earlier in that case, because a null info has no ad
// type.
std::shared_ptr<AdAnalyticsRevenueMessage> MaxRevenue(const platform::max::MaxAdInfo* info, const std::string& adType,
                                                      const Text& offerId) {
    const std::string unit = info ? info->AdUnitIdentifier : std::string();
    return std::make_shared<AdAnalyticsRevenueMessage>(
        Str(Mediation::Max), adType, MaxNetwork(info).value_or("Unknown"), info ? info->Revenue : 0.0,
        std::string("USD"), unit, info ? Text{info->Placement} : Text{},
        info ? Text{info->RevenuePrecision} : Text{}, AdAnalyticsCollector::GetImpressionRequestId(Mediation::Max, unit),
        MaxCreative(info), offerId);
}

}  // namespace

void AdAnalyticsCollector::LogMaxAdRevenue(const platform::max::MaxAdInfo* adInfo) {
    GuardedVoid("LogMaxAdRevenue", [&] {
        if (!ShouldLogAdRevenue(Mediation::Max)) return;
        // Banners are left out here, so a "BANNER" format gives no type and the event is dropped;
        // the overload with an index name accepts them.
        const Text type = MaxAdType(adInfo ? Lower(adInfo->AdFormat) : std::string(), false);
        if (!type) return;
        AddMessage(MaxRevenue(adInfo, *type, Text{}));
    });
}

// The format and the type are written to the log before the type check, so an event dropped for an
// unmatched format still leaves a trace.
void AdAnalyticsCollector::LogMaxAdRevenue(const std::string& indexName, const platform::max::MaxAdInfo* adInfo) {
    GuardedVoid("LogMaxAdRevenue", [&] {
        if (!ShouldLogAdRevenue(Mediation::Max)) return;
        const std::string format = adInfo ? Lower(adInfo->AdFormat) : std::string();
        engine::Log::Info("[ADANALYTIC] Ad format: " + format);
        const Text type = MaxAdType(format, true);
        engine::Log::Info("[ADANALYTIC] Ad type: " + type.value_or(""));
        if (!type) return;
        engine::Log::Info("[ADANALYTIC] Ad unit id: " + (adInfo ? adInfo->AdUnitIdentifier : std::string()));
        AddCustomMessage(indexName, MaxRevenue(adInfo, *type, AdjustAdapter::OfferIdInfo()));
    });
}

// Clears both maps under one lock, so no other thread sees one emptied and the other still filled.
void AdAnalyticsCollector::ResetForTests() {
    std::lock_guard hold(adRequests().lock);
    adRequests().active.clear();
    adRequests().shown.clear();
}

}  // namespace kit
