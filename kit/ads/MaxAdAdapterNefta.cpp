/*
 * Routes full-screen loads, readiness checks and shows through the Nefta wrapper, while the base
 * adapter still starts the SDK. Init sets the wrapper up once per process, reads back which
 * formats it optimizes, and only then calls the base Init. Those two flags steer every later load,
 * readiness check and load failure: a plain format uses the base load state and failure handling,
 * an optimized one bypasses both. A show that cannot go ahead is answered at once; otherwise its
 * callback is parked in the base adapter's field before the wrapper is called.
 */
#include "kit/ads/MaxAdAdapterNefta.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/ads/MaxAdapterFactory.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/max/NeftaMaxWrapper.h"

namespace kit {
namespace {

using platform::max::MaxSdk;
using Wrapper = platform::max::NeftaMaxWrapper;

// Process-wide rather than per adapter: a second adapter skips the wrapper set-up and works with
// what the first one configured.
bool neftaSetupDone = false;

// Calls the given getter on the current ad settings. Without settings the result is an empty
// string, which callers treat the same as an id that is not configured.
std::string Setting(std::string (ZelvoAdSettings::*id)() const) {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    return s ? ((*s).*id)() : std::string();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string OptimizedText(bool interstitial, bool rewarded) {
    return fmt::format("Interstitial optimized: {0}, Rewarded optimized: {1}", TrueFalse(interstitial), TrueFalse(rewarded));
}

// Passes on the analytics part of the consent. It runs for the consent known at set-up and again
// on each later notice, so a changed choice reaches the wrapper without a restart.
void ApplyNeftaConsent(const ZelvoConsentState::Snapshot& snapshot) {
    Wrapper::SetHasUserConsent(snapshot.AnalyticsAllowed());
    engine::Log::Info(fmt::format("[ZelvoSdkCheck] Nefta SetHasUserConsent: value={0}", TrueFalse(snapshot.AnalyticsAllowed())));
}

}  // namespace

// Clears only the flag, so the next Init configures the wrapper again; the consent handler added
// earlier stays registered.
void MaxAdAdapterNefta::ResetForTests() { neftaSetupDone = false; }

std::string MaxAdAdapterNefta::InterstitialAdUnitIdB() const { return Setting(&ZelvoAdSettings::MaxInterstitialAdUnitIdB); }
std::string MaxAdAdapterNefta::RewardedAdUnitIdB() const { return Setting(&ZelvoAdSettings::MaxRewardedAdUnitIdB); }
std::string MaxAdAdapterNefta::NeftaAppId() const { return Setting(&ZelvoAdSettings::NeftaAppId); }

void MaxAdAdapterNefta::Init(MaxSdk::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                             std::optional<engine::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
                             bool cmpDoNotSell) {
    // Leaves before the wrapper or the SDK parameters are touched once the adapter has started.
    if (initializationState_ != InitState::NotInitialized) return;
    bool interstitialOptimized = false, rewardedOptimized = false;
    if (MaxAdapterFactory::NeftaConfig().IsOptimizationEnabled) {
        // Optimization needs both units of a format. With A set and B empty the result is false, a
        // warning is logged, and the format runs on A alone; the other format is judged
        // separately.
        interstitialOptimized = !InterstitialAdUnitIdA().empty() && !InterstitialAdUnitIdB().empty();
        rewardedOptimized = !RewardedAdUnitIdA().empty() && !RewardedAdUnitIdB().empty();
        if (!interstitialOptimized || !rewardedOptimized)
            engine::Log::Warning("MaxAdAdapterNefta: Optimization requested but B ad units missing. " +
                                 OptimizedText(interstitialOptimized, rewardedOptimized));
    }
    SetUpWrapperOnce(interstitialOptimized, rewardedOptimized);
    // The wrapper's answer counts, not the local values above: when set-up was already done, those
    // values never reached it.
    isInterstitialOptimized_ = Wrapper::IsOptimized(Wrapper::Format::Interstitial);
    isRewardedOptimized_ = Wrapper::IsOptimized(Wrapper::Format::Rewarded);
    // Collects the units of the optimized formats only. With interstitial units i1 and i2
    // optimized and rewarded not, the parameter becomes "i1,i2" and the log reports 2 units; with
    // neither optimized it is not set at all.
    std::vector<std::string> b2b;
    auto add = [&b2b](const std::string& id) {
        if (!id.empty()) b2b.push_back(id);
    };
    if (isInterstitialOptimized_) add(InterstitialAdUnitIdA()), add(InterstitialAdUnitIdB());
    if (isRewardedOptimized_) add(RewardedAdUnitIdA()), add(RewardedAdUnitIdB());
    if (!b2b.empty()) {
        std::string joined;
        for (const std::string& id : b2b) joined += (joined.empty() ? "" : ",") + id;
        MaxSdk::SetExtraParameter("disable_b2b_ad_unit_ids", joined);
        engine::Log::Info(fmt::format("MaxAdAdapterNefta: B2B preloading disabled for {0} ad unit(s)", b2b.size()));
    }
    // Comes after the wrapper set-up and the extra parameter, because this call starts the SDK and
    // both have to be in place by then.
    MaxAdAdapter::Init(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                       std::move(audioMuteStateSetter), cmpDoNotSell);
    // Logged when the base Init returns, which does not wait for the SDK to announce its start.
    engine::Log::Info("MaxAdAdapterNefta: Ready (wrapper mode). " + OptimizedText(isInterstitialOptimized_, isRewardedOptimized_));
}

void MaxAdAdapterNefta::SetUpWrapperOnce(bool interstitialOptimized, bool rewardedOptimized) {
    if (neftaSetupDone) return;
    // Set before the calls below, so the set-up is not entered twice.
    neftaSetupDone = true;
#ifdef NDEBUG
    Wrapper::EnableLogging(false);
#else
    Wrapper::EnableLogging(true);
#endif
    // Consent that is already known is applied before the wrapper starts; the handler covers
    // consent that arrives or changes later. It captures nothing, so it may outlive the adapter.
    if (auto current = ZelvoConsentState::CurrentPtr()) ApplyNeftaConsent(*current);
    ZelvoConsentState::OnConsentKnown.Add([](const ZelvoConsentState::Snapshot& snapshot) { ApplyNeftaConsent(snapshot); });
    Wrapper::Init(NeftaAppId(), [](const std::string& nuid) { engine::Log::Info("MaxAdAdapterNefta: Nefta initialized, nuid: " + nuid); });
    // Both formats are registered even when not optimized, since their loads and shows go through
    // the wrapper too. The B ids are handed over only here; later calls name just the A unit.
    Wrapper::InitLogic(Wrapper::Format::Interstitial, interstitialOptimized, InterstitialAdUnitIdA(), InterstitialAdUnitIdB());
    Wrapper::InitLogic(Wrapper::Format::Rewarded, rewardedOptimized, RewardedAdUnitIdA(), RewardedAdUnitIdB());
}

void MaxAdAdapterNefta::LoadInterstitial() {
    const std::string a = InterstitialAdUnitIdA();
    if (interstitialInitializationState_ != InitState::Initialized || a.empty()) return;
    // Only a plain format is guarded by the load state, so a second call while loading or loaded
    // does nothing. For an optimized format each call reaches the wrapper, which decides what to
    // load.
    if (!isInterstitialOptimized_) {
        if (interstitialLoadState_ != LoadState::NotLoaded) return;
        interstitialLoadState_ = LoadState::Loading;
    }
    Wrapper::Load(Wrapper::Format::Interstitial, a);
}

void MaxAdAdapterNefta::LoadRewardedAd() {
    const std::string a = RewardedAdUnitIdA();
    if (rewardedInitializationState_ != InitState::Initialized || a.empty()) return;
    // Same split as for interstitials: the state turns to Loading before the request, so a
    // repeated call stops here, while an optimized format skips the check.
    if (!isRewardedOptimized_) {
        if (rewardedLoadState_ != LoadState::NotLoaded) return;
        rewardedLoadState_ = LoadState::Loading;
    }
    Wrapper::Load(Wrapper::Format::Rewarded, a);
}

bool MaxAdAdapterNefta::IsInterstitialReady() const {
    const std::string a = InterstitialAdUnitIdA();
    if (interstitialInitializationState_ != InitState::Initialized || a.empty() || !Wrapper::IsReady(Wrapper::Format::Interstitial, a))
        return false;
    // The wrapper's word alone is not enough; MAX must also hold an ad. If the wrapper says ready,
    // A is empty-handed and B is loaded, the answer is true for an optimized format and false for
    // a plain one.
    return MaxSdk::IsInterstitialReady(a) || (isInterstitialOptimized_ && MaxSdk::IsInterstitialReady(InterstitialAdUnitIdB()));
}

bool MaxAdAdapterNefta::IsRewardedReady() const {
    const std::string a = RewardedAdUnitIdA();
    if (rewardedInitializationState_ != InitState::Initialized || a.empty() || !Wrapper::IsReady(Wrapper::Format::Rewarded, a))
        return false;
    return MaxSdk::IsRewardedAdReady(a) || (isRewardedOptimized_ && MaxSdk::IsRewardedAdReady(RewardedAdUnitIdB()));
}

// Answers onComplete immediately with false when no ad can be shown, and uses the refusal to get
// further: a missing format set-up or a missing ad is requested for the next attempt.
void MaxAdAdapterNefta::ShowInterstitial(std::function<void(bool)> onComplete) {
    if (initializationState_ != InitState::Initialized) {
        engine::Log::Info("MaxAdAdapterNefta: ShowInterstitial() --> Not initialized!");
        return onComplete(false);
    }
    if (interstitialInitializationState_ != InitState::Initialized) {
        InitializeInterstitialAds();
        return onComplete(false);
    }
    if (!IsInterstitialReady()) {
        LoadInterstitial();
        return onComplete(false);
    }
    // A request still pending is answered rather than dropped.
    if (auto pending = std::exchange(interstitialShown_, std::move(onComplete))) pending(false);
    // Sound goes off before the ad is handed over, and only on the path that really shows one, so
    // refusals above leave the audio alone.
    Mute(true);
    Wrapper::Show(Wrapper::Format::Interstitial, InterstitialAdUnitIdA());
}

void MaxAdAdapterNefta::ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback) {
    // Cleared on entry, even if the show is then refused, so a reward from an earlier ad cannot
    // count for this request.
    isRewarded_ = false;
    if (initializationState_ != InitState::Initialized) {
        engine::Log::Info("MaxAdAdapterNefta: ShowRewardedAd() --> Not initialized!");
        return rewardedAdCallback(RewardedAdResult::NotInitialized);
    }
    if (rewardedInitializationState_ != InitState::Initialized) {
        InitializeRewardedAds();
        return rewardedAdCallback(RewardedAdResult::NotInitialized);
    }
    if (!IsRewardedReady()) {
        LoadRewardedAd();
        return rewardedAdCallback(RewardedAdResult::NotLoaded);
    }
    // The new callback is stored before the older one is told Cancelled, so the newest request
    // owns the outcome of the show.
    if (auto pending = std::exchange(rewardedAdCallback_, std::move(rewardedAdCallback))) pending(RewardedAdResult::Cancelled);
    Wrapper::Show(Wrapper::Format::Rewarded, RewardedAdUnitIdA());
}

void MaxAdAdapterNefta::OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    // The base handling runs in both modes, so load state and events are up to date before the
    // line is logged. The logged unit id tells whether A or B was filled.
    MaxAdAdapter::OnInterstitialLoadedEvent(adUnitId, adInfo);
    engine::Log::Info("MaxAdAdapterNefta: Interstitial loaded - " + adUnitId + ", " +
                      fmt::format("revenue: {0}, network: {1}", adInfo.Revenue, adInfo.NetworkName));
}

void MaxAdAdapterNefta::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    MaxAdAdapter::OnRewardedAdLoadedEvent(adUnitId, adInfo);
    engine::Log::Info("MaxAdAdapterNefta: Rewarded loaded - " + adUnitId + ", " +
                      fmt::format("revenue: {0}, network: {1}", adInfo.Revenue, adInfo.NetworkName));
}

void MaxAdAdapterNefta::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    // A plain format gets the base failure handling with its retry. For an optimized one, this
    // handler only records the failure: a retry from here would compete with the wrapper's own.
    if (!isInterstitialOptimized_) return MaxAdAdapter::OnInterstitialLoadFailedEvent(adUnitId, errorInfo);
    ZelvoLoggingCollector::LogMaxAdLoadFailed("interstitial", adUnitId, &errorInfo);
    engine::Log::Warning("MaxAdAdapterNefta: Interstitial load failed - " + adUnitId + ": " + errorInfo.Message +
                         " (retry handled by Nefta wrapper)");
}

void MaxAdAdapterNefta::OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    // As with interstitials, only the plain format returns to the base retry.
    if (!isRewardedOptimized_) return MaxAdAdapter::OnRewardedAdFailedToLoadEvent(adUnitId, errorInfo);
    ZelvoLoggingCollector::LogMaxAdLoadFailed("rewarded", adUnitId, &errorInfo);
    engine::Log::Warning("MaxAdAdapterNefta: Rewarded load failed - " + adUnitId + ": " + errorInfo.Message +
                         " (retry handled by Nefta wrapper)");
}

}  // namespace kit
