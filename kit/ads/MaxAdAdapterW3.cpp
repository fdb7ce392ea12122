/*
 * Runs interstitials as a waterfall over three ad units: Medium is requested only after High
 * failed, Main only after Medium failed, and a show takes the first ready unit in the same order.
 * The waterfall has its own set-up state, retry counter and pending callback, while banner and
 * rewarded ads use the base adapter. One cycle flag ties it together: it is raised by the first
 * request and lowered when a show ends, when Main fails without a retry, or when the retry delay
 * is over. While it is up, further requests for High are ignored.
 */
#include "kit/ads/MaxAdAdapterW3.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/RetryBackoff.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"
#include "kit/core/TimeHelper.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

using platform::max::MaxSdk;
using Level = MaxAdAdapterW3::InterstitialAdLevel;

// The order of loading set-up, readiness checks and shows, best level first; changing it changes
// which ad is shown when several are ready.
constexpr Level Walk[] = {Level::High, Level::Medium, Level::Main};

const char* LevelName(Level level) {
    switch (level) {
        case Level::High: return "High";
        case Level::Medium: return "Medium";
        default: return "Main";
    }
}

}  // namespace

// Reads the settings on each call and gives an empty id without them, so callers have to check for
// empty.
std::string MaxAdAdapterW3::LevelAdUnitId(Level level) const {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    if (!s) return {};
    switch (level) {
        case Level::High: return s->MaxInterstitialAdHighUnitId();
        case Level::Medium: return s->MaxInterstitialAdMediumUnitId();
        default: return s->MaxInterstitialAdMainUnitId();
    }
}

std::string MaxAdAdapterW3::InterstitialAdUnitIdForAmazon() const { return LevelAdUnitId(Level::Main); }

// Main and any unknown unit both give "interstitial", so this result does not prove that the unit
// belongs to the waterfall.
std::string MaxAdAdapterW3::LevelAdType(const std::string& adUnitId) const {
    if (!adUnitId.empty() && adUnitId == LevelAdUnitId(Level::High)) return "interstitial_high";
    if (!adUnitId.empty() && adUnitId == LevelAdUnitId(Level::Medium)) return "interstitial_medium";
    return "interstitial";
}

// Checks membership first because LevelAdType also names foreign units. The Medium unit gives
// "interstitial_medium", while a banner unit gives none and leaves the type to the ad format.
std::optional<std::string> MaxAdAdapterW3::RevenueLogAdType(const std::string& adUnitId) const {
    for (Level level : Walk)
        if (!adUnitId.empty() && adUnitId == LevelAdUnitId(level)) return LevelAdType(adUnitId);
    return std::nullopt;
}

void MaxAdAdapterW3::Init(MaxSdk::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                          std::optional<engine::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
                          bool cmpDoNotSell) {
    engine::Log::Info("MaxManager v3 init called");
    if (!BeginInit(bannerPosition, initializeBannerView, bannerBackgroundColor, std::move(audioMuteStateSetter),
                   [this] { OnSdkInitializedW3(); }))
        return;
    // Stored before InitializeSdk, since InitializeWaterfall reads it once the SDK has announced
    // its start.
    initializeWaterfall_ = initializeInterstitialAd;
    const std::string high = LevelAdUnitId(Level::High), medium = LevelAdUnitId(Level::Medium), main = LevelAdUnitId(Level::Main);
    // The extra parameter, consent and do-not-sell flag are all set before InitializeSdk, so the
    // SDK starts with them.
    MaxSdk::SetExtraParameter("disable_b2b_ad_unit_ids", high + "," + medium + "," + main);
    ApplyConsent();
    SetDoNotSellFlag(cmpDoNotSell);
    MaxSdk::SetCreativeDebuggerEnabled(false);
    MaxSdk::InitializeSdk({BannerAdUnitId(), RewardedAdUnitId(), high, medium, main});
}

void MaxAdAdapterW3::OnSdkInitializedW3() {
    // Must come before InitializeWaterfall, which may request the first ad at once. With the SDK's
    // own retries off, a failure is reported straight away and the next level gets its turn.
    for (Level level : Walk)
        if (const std::string id = LevelAdUnitId(level); !id.empty())
            MaxSdk::SetInterstitialExtraParameter(id, DisableAutoRetriesExtraParameterKey, "true");
    InitializeBannerAds();
    InitializeWaterfall();
    InitializeRewardedAds();
    // Set before the event, so a listener that shows an ad right away is not refused as not
    // initialized.
    initializationState_ = InitState::Initialized;
    Initialized.Invoke();
}

// Hooks the waterfall up to the interstitial notices and requests High if the options say so.
// While interstitials are blocked or not asked for, the state stays NotInitialized, and each later
// ShowInterstitial tries again.
void MaxAdAdapterW3::InitializeWaterfall() {
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0)) return;
    if (!initializeWaterfall_) {
        engine::Log::Info(fmt::format("{0} --> {1}() --> InitializeInterstitialAd is : {2}", "MaxAdAdapter",
                                      "InitializeInterstitialAds", "False"));
        return;
    }
    if (waterfallInitializationState_ != InitState::NotInitialized) return;
    // These notices are shared by all interstitial units, so each handler ignores a unit that is
    // not one of the three levels.
    auto& inter = MaxSdk::Interstitial();
    Subscribe(inter.OnAdLoadedEvent, [this](const std::string& u, const AdInfo& i) { OnLevelLoaded(u, i); }, otherUnsubscribe_);
    Subscribe(inter.OnAdLoadFailedEvent, [this](const std::string& u, const ErrorInfo& e) { OnLevelLoadFailed(u, e); },
              otherUnsubscribe_);
    Subscribe(inter.OnAdDisplayedEvent, [this](const std::string& u, const AdInfo& i) {
        if (ElementFor(u)) ZelvoLoggingCollector::LogMaxAdShown(LevelAdType(u), u, &i);
    }, otherUnsubscribe_);
    Subscribe(inter.OnAdDisplayFailedEvent, [this](const std::string& u, const ErrorInfo& e, const AdInfo& i) {
        if (!ElementFor(u)) return;
        ZelvoLoggingCollector::LogMaxAdShowFailed(LevelAdType(u), u, &e, &i);
        // A failed display ends the show just as a dismissal does, only with false as the answer
        // and its own reload option.
        EndShow(false, options_.AutoLoadInterstitialOnShowFail);
    }, otherUnsubscribe_);
    Subscribe(inter.OnAdHiddenEvent, [this](const std::string& u, const AdInfo&) {
        if (ElementFor(u)) EndShow(true, options_.AutoLoadInterstitialAfterDismiss);
    }, otherUnsubscribe_);
    Subscribe(inter.OnAdRevenuePaidEvent, [this](const std::string& u, const AdInfo& i) {
        if (ElementFor(u)) OnRevenuePaid(u, i);
    }, otherUnsubscribe_);
    for (Level level : Walk) interstitialAdElements_[level] = {level, LevelAdUnitId(level), LoadState::NotLoaded};
    // Set once the elements exist and before the first request, because LoadLevel refuses to work
    // in any other state.
    waterfallInitializationState_ = InitState::Initialized;
    if (options_.AutoLoadInterstitialOnInit) LoadLevel(Level::High);
}

// Finds the level record of a unit, or null for a foreign one. An empty id never matches,
// otherwise an unconfigured level would claim notices without a unit.
MaxAdAdapterW3::InterstitialAdElement* MaxAdAdapterW3::ElementFor(const std::string& adUnitId) {
    for (auto& [level, element] : interstitialAdElements_)
        if (!adUnitId.empty() && element.InterstitialAdUnitId == adUnitId) return &element;
    return nullptr;
}

void MaxAdAdapterW3::LoadInterstitial() {
    if (waterfallInitializationState_ != InitState::Initialized) return;
    interstitialLoadState_ = LoadState::Loading;
    LoadLevel(Level::High);
}

// Requests one level. High is the entry point and is refused while a cycle is running; Medium and
// Main are reached from OnLevelLoadFailed within that cycle, so they pass the flag.
void MaxAdAdapterW3::LoadLevel(Level level) {
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0) || waterfallInitializationState_ != InitState::Initialized) return;
    auto found = interstitialAdElements_.find(level);
    if (found == interstitialAdElements_.end()) return;
    if (level == Level::High && isInterstitialLoadCycleActive_) return;
    isInterstitialLoadCycleActive_ = true;
    InterstitialAdElement& element = found->second;
    if (element.InterstitialAdUnitId.empty()) {
        engine::Log::Info("MaxAdAdapter --> LoadInterstitial() --> MaxInterstitialAdUnitId is : " + element.InterstitialAdUnitId + "!");
        return;
    }
    // A level that is loading or already holds an ad is not requested twice.
    if (element.InterstitialLoadState != LoadState::NotLoaded) return;
    element.InterstitialLoadState = LoadState::Loading;
    MaxSdk::LoadInterstitial(element.InterstitialAdUnitId);
}

void MaxAdAdapterW3::OnLevelLoaded(const std::string& adUnitId, const AdInfo& adInfo) {
    InterstitialAdElement* element = ElementFor(adUnitId);
    if (!element) return;
    // A fill at any level resets the retry delay. The cycle flag stays up, so no new High request
    // starts until this ad has been shown or has failed to display.
    retryAttemptWaterfall_ = 0;
    element->InterstitialLoadState = LoadState::Loaded;
    interstitialLoadState_ = LoadState::Loaded;
    InterstitialAdLoaded.Invoke();
    ZelvoLoggingCollector::LogMaxAdLoaded(LevelAdType(adUnitId), adUnitId, &adInfo);
}

void MaxAdAdapterW3::OnLevelLoadFailed(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    InterstitialAdElement* element = ElementFor(adUnitId);
    if (!element) return;
    // Reset first, or LoadLevel would refuse this level in the next cycle.
    element->InterstitialLoadState = LoadState::NotLoaded;
    ZelvoLoggingCollector::LogMaxAdLoadFailed(LevelAdType(adUnitId), adUnitId, &errorInfo);
    // High failing requests Medium, and Medium failing requests Main; only a failure of Main
    // reaches the code below. One retry therefore stands for a whole pass over three levels, not
    // for a single request.
    if (element->AdLevel == Level::High) return LoadLevel(Level::Medium);
    if (element->AdLevel == Level::Medium) return LoadLevel(Level::Main);
    if (!options_.AutoRetryInterstitialOnLoadFail) {
        // Without a retry the cycle ends here, which lets a later LoadInterstitial start again at
        // High. The failure event is raised only on this path, not before a scheduled retry.
        isInterstitialLoadCycleActive_ = false;
        interstitialLoadState_ = LoadState::NotLoaded;
        InterstitialAdLoadFailed.Invoke();
        return;
    }
    ++retryAttemptWaterfall_;
    const float delay = RetryBackoffSeconds(retryAttemptWaterfall_, MaxWaterfallRetryExponent);
    // The routine may outlast the adapter, so it holds a weak reference and checks it before
    // touching any member.
    std::weak_ptr<bool> alive = alive_;
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(
        delay,
        [this, alive] {
            if (auto a = alive.lock(); !a || !*a) return;
            // Lowered only now, so nothing else can start High during the delay, and it has to be
            // down before LoadLevel accepts High.
            isInterstitialLoadCycleActive_ = false;
            LoadLevel(Level::High);
        },
        {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

// Asks the SDK directly instead of the stored load states, so an ad the SDK no longer holds does
// not count.
bool MaxAdAdapterW3::IsInterstitialReady() const {
    return std::any_of(std::begin(Walk), std::end(Walk), [this](Level level) {
        const std::string id = LevelAdUnitId(level);
        return !id.empty() && MaxSdk::IsInterstitialReady(id);
    });
}

void MaxAdAdapterW3::ShowInterstitial(std::function<void(bool)> onComplete) {
    if (initializationState_ != InitState::Initialized) {
        engine::Log::Info("ShowInterstitial() --> Not initialized!");
        return onComplete(false);
    }
    if (waterfallInitializationState_ != InitState::Initialized) {
        InitializeWaterfall();
        return onComplete(false);
    }
    if (!IsInterstitialReady()) {
        // The refused show starts a new cycle if the option allows; if one is already running,
        // LoadLevel ignores the request.
        if (options_.AutoLoadInterstitialOnShowFail) LoadLevel(Level::High);
        return onComplete(false);
    }
    for (Level level : Walk) {
        const std::string id = LevelAdUnitId(level);
        if (id.empty()) {
            engine::Log::Info("MaxAdAdapter --> ShowInterstitial() --> MaxInterstitialAdUnitId is : " + id + "!");
            return onComplete(false);
        }
        if (MaxSdk::IsInterstitialReady(id)) {
            // A request still pending is answered rather than dropped.
            if (auto pending = std::exchange(waterfallShown_, std::move(onComplete))) pending(false);
            // Muted just before the ad is handed over; EndShow turns the sound on again on both
            // outcomes.
            Mute(true);
            MaxSdk::ShowInterstitial(id);
            return;
        }
        engine::Log::Info(fmt::format("{0} --> {1}() --> Interstitial Not Ready for : {2} = {3}!", "MaxAdAdapter", "ShowInterstitial",
                                      LevelName(level), id));
    }
    // Reached only if the ad that made IsInterstitialReady true was gone by the time the loop
    // asked for it.
    onComplete(false);
    if (options_.AutoLoadInterstitialOnShowFail) LoadLevel(Level::High);
}

void MaxAdAdapterW3::EndShow(bool shown, bool reload) {
    // All levels are reset, not just the shown one, and the flag is lowered, because LoadLevel
    // would refuse High otherwise.
    for (auto& [level, element] : interstitialAdElements_) element.InterstitialLoadState = LoadState::NotLoaded;
    isInterstitialLoadCycleActive_ = false;
    interstitialLoadState_ = LoadState::NotLoaded;
    if (reload) LoadLevel(Level::High);
    Mute(false);
    // The callback is taken out before it runs, so it can start another show without its own
    // request being overwritten, and it is answered once. Sound is already back on, and the event
    // follows the answer.
    if (auto done = std::exchange(waterfallShown_, nullptr)) done(shown);
    if (shown) InterstitialAdDismissed.Invoke();
    else InterstitialAdFailedToDisplay.Invoke();
}

}  // namespace kit
