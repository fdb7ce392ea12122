/*
 * Drives AppLovin MAX banners, interstitials and rewarded ads for the mediation layer. Init passes
 * consent to the SDK and starts it; once the SDK reports back, a routine sets up the three formats
 * one after another. From then on SDK events move each format's load state, schedule retries,
 * answer the callback of the show in progress and raise the adapter's own events. Work that runs
 * later, such as retries, dispatched actions and the set-up routine, holds a weak pointer to
 * alive_ and stops if the adapter has been destroyed.
 */
#include "kit/ads/MaxAdAdapter.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/RetryBackoff.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/TimeHelper.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

using platform::max::MaxSdk;

// Shared by all adapters in the process, so the consent handlers are added once. They capture no
// adapter and therefore may outlive the one that added them.
bool consentFlagSubscribed = false;

void SetDoNotSell(bool value) {
    MaxSdk::SetDoNotSell(value);
    ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] MAX SetDoNotSell: value={}", value ? "True" : "False"));
}

// A snapshot without an AppLovin answer leaves the SDK's consent flag untouched instead of sending
// false. The warning about the empty string does not stop the flag from being set.
void ApplyConsentSnapshot(const ZelvoConsentState::Snapshot& snapshot) {
    const std::optional<bool> consent = snapshot.AppLovinHasUserConsent();
    if (!consent) return;
    if (snapshot.HasPurposeConsent(1) && snapshot.AdditionalConsent.empty())
        ZelvoLogger::LogWarning(
            "[ZelvoSdkCheck] MAX: purpose 1 consented but the Additional Consent string is empty. Is AppLovin in the "
            "AdMob console's ad partner list?");
    MaxSdk::SetHasUserConsent(*consent);
    ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] MAX SetHasUserConsent: value={}", *consent ? "True" : "False"));
}

// A floor of 0 or less becomes an empty text, while 1.5 becomes "1.5".
std::string FloorText(double bidFloor) { return bidFloor > 0 ? fmt::format("{}", bidFloor) : std::string(); }

}  // namespace

void MaxAdAdapter::SetDoNotSellFlag(bool value) { SetDoNotSell(value); }

MaxAdAdapter::MaxAdAdapter(std::optional<MaxAdAdapterOptions> options)
    : options_(options.value_or(MaxAdAdapterOptions::Default())) {}

// The flag is cleared first so that queued work finds the adapter gone, then the SDK handlers that
// captured this are removed. Both steps are needed, because the event handlers themselves do not
// check the flag.
MaxAdAdapter::~MaxAdAdapter() {
    *alive_ = false;
    UnsubscribeBanner();
    for (auto& unsubscribe : otherUnsubscribe_) unsubscribe();
}

// For " ab " first is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2 and the
// result is "ab". A text of nothing but blanks gives an empty id.
std::string MaxAdAdapter::Trimmed(std::string id) {
    const auto first = id.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return id.substr(first, id.find_last_not_of(" \t\r\n") - first + 1);
}

// Without settings the id is empty, which the set-up, load and show methods treat as a format that
// is not configured.
std::string MaxAdAdapter::BannerAdUnitId() const {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    return s ? Trimmed(s->MaxBannerAdUnitId()) : std::string();
}

std::string MaxAdAdapter::InterstitialAdUnitId() const {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    return s ? Trimmed(s->MaxInterstitialAdUnitId()) : std::string();
}

std::string MaxAdAdapter::RewardedAdUnitId() const {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    return s ? Trimmed(s->MaxRewardedAdUnitId()) : std::string();
}

float MaxAdAdapter::RetryDelaySeconds(int attempt) {
    return RetryBackoffSeconds(attempt, MaxRetryExponent);
}

void MaxAdAdapter::Init(MaxSdk::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                        std::optional<engine::Color> bannerBackgroundColor,
                        std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    if (!BeginInit(bannerPosition, initializeBannerView, bannerBackgroundColor, std::move(audioMuteStateSetter),
                   [this] { OnSdkInitialized(); }))
        return;
    initializeInterstitialAd_ = initializeInterstitialAd;
    try {
        // Consent, the do-not-sell flag and the extra parameter are all handed over before
        // InitializeSdk, so that the SDK starts with them in place.
        ApplyConsent();
        SetDoNotSell(cmpDoNotSell);
        const std::string offerId = AdjustAdapter::OfferIdInfo();
        if (!offerId.empty()) MaxSdk::SetExtraParameter("offer_id", offerId);
        MaxSdk::SetCreativeDebuggerEnabled(false);
        MaxSdk::InitializeSdk();
    } catch (const std::exception& e) {
        ZelvoLoggingCollector::LogSdkInitFailure("max", e.what());
        initializationState_ = InitState::NotInitialized;
    }
}

// Returns true only for the call that moves the state from NotInitialized to Initializing. A
// repeated call, or one on a device where the whole network is blocked, returns false and changes
// nothing, so the caller must not go on to start the SDK.
bool MaxAdAdapter::BeginInit(MaxSdk::BannerPosition bannerPosition, bool initializeBannerView,
                             std::optional<engine::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
                             std::function<void()> onSdkInitialized) {
    if (initializationState_ != InitState::NotInitialized || AdBlockHelper::IsAdTypeBlocked("applovin", "all", 0)) return false;
    initializationState_ = InitState::Initializing;
    bannerPosition_ = bannerPosition;
    bannerBackgroundColor_ = bannerBackgroundColor;
    audioMuteStateSetter_ = std::move(audioMuteStateSetter);
    initializeBannerView_ = initializeBannerView;
    // The SDK may announce its start on any thread.
    std::weak_ptr<bool> alive = alive_;
    // The handler touches nothing but its captured values, since it may run off the main thread.
    // Whether the adapter still exists is checked inside the dispatched action, just before the
    // callback that uses it.
    Subscribe(MaxSdk::OnSdkInitializedEvent(), [alive, onSdkInitialized = std::move(onSdkInitialized)] {
        ThreadDispatcher::AddAction([alive, onSdkInitialized] {
            if (auto a = alive.lock(); a && *a) onSdkInitialized();
        });
    }, otherUnsubscribe_);
    return true;
}

void MaxAdAdapter::ApplyConsent() {
    // The snapshot known now is applied on each call; the handlers added below cover answers that
    // arrive or change later.
    if (auto current = ZelvoConsentState::CurrentPtr()) ApplyConsentSnapshot(*current);
    if (consentFlagSubscribed) return;
    consentFlagSubscribed = true;
    ZelvoConsentState::OnConsentKnown.Add([](const ZelvoConsentState::Snapshot& snapshot) { ApplyConsentSnapshot(snapshot); });
    ZelvoGdprManager::DoNotSellChanged.Add([](bool value) { SetDoNotSell(value); });
}

void MaxAdAdapter::OnSdkInitialized() {
    // Set before Initialized is raised, so a listener that calls a show method straight away
    // passes the state check.
    initializationState_ = InitState::Initialized;
    ZelvoLoggingCollector::LogSdkInitSuccess("max");
    Initialized.Invoke();
    RoutineHostExtensions::StartRoutine(SetUpSequence());
}

// Spreads the work out: banners at once, interstitials after 3 s and rewarded ads 2 s later, at
// about 5 s. The weak pointer is a local of the coroutine because this may be gone after either
// wait; it must be tested before any member is used again.
engine::Routine MaxAdAdapter::SetUpSequence() {
    std::weak_ptr<bool> alive = alive_;
    InitializeBannerAds();
    co_await RoutineHost::WaitForSecondsRoutine(3.0f, TimeHelper::UnscaledDeltaTimeFunc());
    if (auto a = alive.lock(); !a || !*a) co_return;
    InitializeInterstitialAds();
    co_await RoutineHost::WaitForSecondsRoutine(2.0f, TimeHelper::UnscaledDeltaTimeFunc());
    if (auto a = alive.lock(); !a || !*a) co_return;
    InitializeRewardedAds();
}

// Banner handlers go into their own list so that DestroyBanner can remove them without touching
// the other formats.
void MaxAdAdapter::SubscribeBanner() {
    auto& banner = MaxSdk::Banner();
    Subscribe(banner.OnAdLoadedEvent, [this](const std::string& unit, const AdInfo& info) {
        // The next failure starts counting from 1 again instead of continuing the earlier run of
        // failures.
        retryAttemptBanner_ = 0;
        isBannerLoading_ = false;
        isBannerAdLoaded_ = true;
        BannerAdLoaded.Invoke();
        ZelvoLoggingCollector::LogMaxAdLoaded("banner", unit, &info);
    }, bannerUnsubscribe_);
    Subscribe(banner.OnAdLoadFailedEvent, [this](const std::string& unit, const ErrorInfo& error) {
        isBannerAdLoaded_ = isBannerLoadedButNotShown_ = isBannerLoading_ = false;
        BannerAdLoadFailed.Invoke();
        ZelvoLoggingCollector::LogMaxAdLoadFailed("banner", unit, &error);
        if (!options_.AutoRetryBannerOnLoadFail) return;
        ScheduleRetry(retryAttemptBanner_, [unit] { MaxSdk::LoadBanner(unit); });
    }, bannerUnsubscribe_);
    Subscribe(banner.OnAdClickedEvent, [this](const std::string&, const AdInfo&) { BannerAdClicked.Invoke(); },
              bannerUnsubscribe_);
    Subscribe(banner.OnAdRevenuePaidEvent, [this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(unit, info); },
              bannerUnsubscribe_);
}

void MaxAdAdapter::UnsubscribeBanner() {
    for (auto& unsubscribe : bannerUnsubscribe_) unsubscribe();
    // Emptied so that the destructor does not run the same removals again after DestroyBanner.
    bannerUnsubscribe_.clear();
}

void MaxAdAdapter::InitializeBannerAds() {
    const std::string id = BannerAdUnitId();
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "banner", 0)) return;
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> InitializeBannerAds() --> MaxBannerAdUnitId is : " + id + "!");
        return;
    }
    if (!initializeBannerView_) {
        engine::Log::Info(fmt::format("{0} --> {1}() --> InitializeBannerView is : {2}", "MaxAdAdapter",
                                      "InitializeBannerAds", "False"));
        return;
    }
    // The set-up routine, TryShowBanner and LoadBanner can all reach this method; only the first
    // to get here creates the banner and subscribes.
    if (bannerInitializationState_ != InitState::NotInitialized) return;
    bannerInitializationState_ = InitState::Initializing;
    // Subscribed before the banner is created or loaded, so that no early event is missed.
    SubscribeBanner();
    MaxSdk::CreateBanner(id, bannerPosition_);
    if (options_.DisableBannerAutoRefresh) {
        MaxSdk::SetBannerExtraParameter(id, "allow_pause_auto_refresh_immediately", "true");
        MaxSdk::StopBannerAutoRefresh(id);
    }
    // The default is white with alpha 0, a fully transparent background.
    const engine::Color color = bannerBackgroundColor_.value_or(engine::Color(1, 1, 1, 0));
    MaxSdk::SetBannerBackgroundColor(id, {color.r, color.g, color.b, color.a});
    if (options_.AutoLoadBannerOnInit) MaxSdk::LoadBanner(id);
    bannerInitializationState_ = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

void MaxAdAdapter::InitializeInterstitialAds() {
    const std::string id = InterstitialAdUnitId();
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0)) return;
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> InitializeInterstitialAds() --> MaxInterstitialAdUnitId is : " + id + "!");
        return;
    }
    if (!initializeInterstitialAd_) {
        engine::Log::Info(fmt::format("{0} --> {1}() --> InitializeInterstitialAd is : {2}", "MaxAdAdapter",
                                      "InitializeInterstitialAds", "False"));
        return;
    }
    // A show request may set up interstitials before the routine's 3 s are over. The routine's
    // later call then ends here, which keeps the handlers from being subscribed twice.
    if (interstitialInitializationState_ != InitState::NotInitialized) return;
    interstitialInitializationState_ = InitState::Initializing;
    auto& inter = MaxSdk::Interstitial();
    Subscribe(inter.OnAdLoadedEvent, [this](const std::string& u, const AdInfo& i) { OnInterstitialLoadedEvent(u, i); },
              otherUnsubscribe_);
    Subscribe(inter.OnAdLoadFailedEvent,
              [this](const std::string& u, const ErrorInfo& e) { OnInterstitialLoadFailedEvent(u, e); }, otherUnsubscribe_);
    Subscribe(inter.OnAdDisplayedEvent, [](const std::string& u, const AdInfo& i) { ZelvoLoggingCollector::LogMaxAdShown("interstitial", u, &i); },
              otherUnsubscribe_);
    Subscribe(inter.OnAdDisplayFailedEvent, [this](const std::string& u, const ErrorInfo& e, const AdInfo& i) {
        ZelvoLoggingCollector::LogMaxAdShowFailed("interstitial", u, &e, &i);
        // LoadInterstitial does nothing unless the state is NotLoaded, so the reset must come
        // before the reload.
        interstitialLoadState_ = LoadState::NotLoaded;
        if (options_.AutoLoadInterstitialOnShowFail) LoadInterstitial();
        Mute(false);
        // The slot is emptied before the callback runs. A callback that requests another show can
        // then store its own without having it overwritten or called by mistake.
        if (auto done = std::exchange(interstitialShown_, nullptr)) done(false);
        InterstitialAdFailedToDisplay.Invoke();
    }, otherUnsubscribe_);
    Subscribe(inter.OnAdHiddenEvent, [this](const std::string&, const AdInfo&) {
        interstitialLoadState_ = LoadState::NotLoaded;
        if (options_.AutoLoadInterstitialAfterDismiss) LoadInterstitial();
        Mute(false);
        // Closing the ad is what counts as success; the caller is not told when the ad merely
        // appears.
        if (auto done = std::exchange(interstitialShown_, nullptr)) done(true);
        InterstitialAdDismissed.Invoke();
    }, otherUnsubscribe_);
    Subscribe(inter.OnAdRevenuePaidEvent, [this](const std::string& u, const AdInfo& i) { OnRevenuePaid(u, i); },
              otherUnsubscribe_);
    if (options_.DisableMaxAutoRetries) MaxSdk::SetInterstitialExtraParameter(id, DisableAutoRetriesExtraParameterKey, "true");
    // Must precede the first load, because LoadInterstitial returns early until the format is
    // Initialized.
    interstitialInitializationState_ = InitState::Initialized;
    if (options_.AutoLoadInterstitialOnInit) LoadInterstitial();
}

void MaxAdAdapter::InitializeRewardedAds() {
    const std::string id = RewardedAdUnitId();
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "rewarded", 0)) return;
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> InitializeRewardedAds() --> MaxRewardedAdUnitId is : " + id + "!");
        return;
    }
    if (rewardedInitializationState_ != InitState::NotInitialized) return;
    rewardedInitializationState_ = InitState::Initializing;
    auto& rewarded = MaxSdk::Rewarded();
    Subscribe(rewarded.OnAdLoadedEvent, [this](const std::string& u, const AdInfo& i) { OnRewardedAdLoadedEvent(u, i); },
              otherUnsubscribe_);
    Subscribe(rewarded.OnAdLoadFailedEvent,
              [this](const std::string& u, const ErrorInfo& e) { OnRewardedAdFailedToLoadEvent(u, e); }, otherUnsubscribe_);
    // Sound is muted only once the ad is on screen, whereas ShowInterstitial mutes before asking
    // the SDK. That is why the display-failed handler for rewarded ads has no mute to undo.
    Subscribe(rewarded.OnAdDisplayedEvent, [this](const std::string& u, const AdInfo& i) {
        ZelvoLoggingCollector::LogMaxAdShown("rewarded", u, &i);
        rewardedLoadState_ = LoadState::NotLoaded;
        Mute(true);
    }, otherUnsubscribe_);
    // The caller learns of the reward as soon as the SDK grants it, without waiting for the ad to
    // close.
    Subscribe(rewarded.OnAdReceivedRewardEvent, [this](const std::string&, const platform::max::MaxReward&, const AdInfo&) {
        isRewarded_ = true;
        if (auto done = std::exchange(rewardedAdCallback_, nullptr)) done(RewardedAdResult::Rewarded);
    }, otherUnsubscribe_);
    Subscribe(rewarded.OnAdDisplayFailedEvent, [this](const std::string& u, const ErrorInfo& e, const AdInfo& i) {
        ZelvoLoggingCollector::LogMaxAdShowFailed("rewarded", u, &e, &i);
        rewardedLoadState_ = LoadState::NotLoaded;
        if (options_.AutoLoadRewardedOnShowFail) LoadRewardedAd();
        if (auto done = std::exchange(rewardedAdCallback_, nullptr)) done(RewardedAdResult::FailedToDisplay);
        RewardedAdFailedToDisplay.Invoke();
    }, otherUnsubscribe_);
    Subscribe(rewarded.OnAdHiddenEvent, [this](const std::string&, const AdInfo&) {
        rewardedLoadState_ = LoadState::NotLoaded;
        if (options_.AutoLoadRewardedAfterDismiss) LoadRewardedAd();
        Mute(false);
        // Reports Cancelled only when the ad closed without a reward. After a reward the callback
        // has already been answered and must not get a second result.
        if (!isRewarded_)
            if (auto done = std::exchange(rewardedAdCallback_, nullptr)) done(RewardedAdResult::Cancelled);
        RewardedAdDismissed.Invoke();
    }, otherUnsubscribe_);
    Subscribe(rewarded.OnAdRevenuePaidEvent, [this](const std::string& u, const AdInfo& i) { OnRevenuePaid(u, i); },
              otherUnsubscribe_);
    if (options_.DisableMaxAutoRetries) MaxSdk::SetRewardedAdExtraParameter(id, DisableAutoRetriesExtraParameterKey, "true");
    // As with interstitials, LoadRewardedAd refuses to run until this state is set.
    rewardedInitializationState_ = InitState::Initialized;
    if (options_.AutoLoadRewardedOnInit) LoadRewardedAd();
}

// Requests at most one ad at a time: only NotLoaded leads to a request, and the state then stays
// Loading until a load event arrives. It can be called freely, since every unmet condition simply
// returns.
void MaxAdAdapter::LoadInterstitial() {
    const std::string id = InterstitialAdUnitId();
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0)) return;
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> LoadInterstitial() --> MaxInterstitialAdUnitId is : " + id + "!");
        return;
    }
    if (interstitialInitializationState_ != InitState::Initialized) return;
    // The SDK has the last word. An ad recorded as Loaded that it no longer reports as ready is
    // given up, so that a new one can be requested.
    if (interstitialLoadState_ == LoadState::Loaded && !IsInterstitialReady()) interstitialLoadState_ = LoadState::NotLoaded;
    if (interstitialLoadState_ != LoadState::NotLoaded) return;
    interstitialLoadState_ = LoadState::Loading;
    MaxSdk::LoadInterstitial(id);
}

void MaxAdAdapter::LoadRewardedAd() {
    const std::string id = RewardedAdUnitId();
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "rewarded", 0)) return;
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> LoadRewardedAd() --> MaxRewardedAdUnitId is : " + id + "!");
        return;
    }
    if (rewardedInitializationState_ != InitState::Initialized) return;
    // Same correction as for interstitials: a stale Loaded state would otherwise block every later
    // load.
    if (rewardedLoadState_ == LoadState::Loaded && !IsRewardedReady()) rewardedLoadState_ = LoadState::NotLoaded;
    if (rewardedLoadState_ != LoadState::NotLoaded) return;
    rewardedLoadState_ = LoadState::Loading;
    MaxSdk::LoadRewardedAd(id);
}

// Asks the SDK instead of trusting interstitialLoadState_, which only serves to hold back
// duplicate requests.
bool MaxAdAdapter::IsInterstitialReady() const {
    const std::string id = InterstitialAdUnitId();
    return interstitialInitializationState_ == InitState::Initialized && !id.empty() && MaxSdk::IsInterstitialReady(id);
}

bool MaxAdAdapter::IsRewardedReady() const {
    const std::string id = RewardedAdUnitId();
    return rewardedInitializationState_ == InitState::Initialized && !id.empty() && MaxSdk::IsRewardedAdReady(id);
}

// The counter is a reference to the format's own member and is raised before the delay is
// computed, so a first failure uses attempt 1 and a second in a row uses 2. It is read only here,
// not in the delayed call. The alive_ check is what allows the retry functions to capture this.
void MaxAdAdapter::ScheduleRetry(int& attempt, std::function<void()> retry) {
    ++attempt;
    std::weak_ptr<bool> alive = alive_;
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(
        RetryDelaySeconds(attempt),
        [alive, retry] {
            if (auto a = alive.lock(); a && *a) retry();
        },
        {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

void MaxAdAdapter::OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    retryAttemptInterstitial_ = 0;
    interstitialLoadState_ = LoadState::Loaded;
    InterstitialAdLoaded.Invoke();
    ZelvoLoggingCollector::LogMaxAdLoaded("interstitial", adUnitId, &adInfo);
}

void MaxAdAdapter::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    ZelvoLoggingCollector::LogMaxAdLoadFailed("interstitial", adUnitId, &errorInfo);
    if (options_.AutoRetryInterstitialOnLoadFail) {
        // Until the delay ends the state stays Loading, so calls to LoadInterstitial made
        // meanwhile do nothing. The retry has to reset it first, or its own load would be refused
        // as well.
        ScheduleRetry(retryAttemptInterstitial_, [this] {
            interstitialLoadState_ = LoadState::NotLoaded;
            LoadInterstitial();
        });
        return;
    }
    interstitialLoadState_ = LoadState::NotLoaded;
    // Raised only when automatic retries are off; with them on, listeners hear nothing of single
    // failures.
    InterstitialAdLoadFailed.Invoke();
}

void MaxAdAdapter::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    retryAttemptRewarded_ = 0;
    rewardedLoadState_ = LoadState::Loaded;
    RewardedAdLoaded.Invoke();
    ZelvoLoggingCollector::LogMaxAdLoaded("rewarded", adUnitId, &adInfo);
}

void MaxAdAdapter::OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    ZelvoLoggingCollector::LogMaxAdLoadFailed("rewarded", adUnitId, &errorInfo);
    if (options_.AutoRetryRewardedOnLoadFail) {
        ScheduleRetry(retryAttemptRewarded_, [this] {
            rewardedLoadState_ = LoadState::NotLoaded;
            LoadRewardedAd();
        });
    } else {
        rewardedLoadState_ = LoadState::NotLoaded;
        RewardedAdLoadFailed.Invoke();
    }
    // Runs whether or not a retry was scheduled, so a caller still waiting gets its answer now and
    // not after the delay.
    if (auto done = std::exchange(rewardedAdCallback_, nullptr)) done(RewardedAdResult::FailedToLoad);
}

void MaxAdAdapter::Mute(bool muted) {
    // The setter is optional; without one the game's sound is left alone.
    if (audioMuteStateSetter_) audioMuteStateSetter_(muted);
}

// onComplete must be callable, since the early exits invoke it without a test. It gets false at
// once when nothing can be shown; otherwise it is kept and answered by the hidden or
// display-failed handler.
void MaxAdAdapter::ShowInterstitial(std::function<void(bool)> onComplete) {
    if (initializationState_ != InitState::Initialized) {
        engine::Log::Info("ShowInterstitial() --> Not initialized!");
        onComplete(false);
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> ShowInterstitial() --> MaxInterstitialAdUnitId is : " + id + "!");
        onComplete(false);
        return;
    }
    // Starts the set-up but does not queue the show: the caller gets false and has to ask again
    // later.
    if (interstitialInitializationState_ != InitState::Initialized) {
        InitializeInterstitialAds();
        onComplete(false);
        return;
    }
    if (IsInterstitialReady()) {
        // A request still pending is answered rather than dropped.
        if (auto pending = std::exchange(interstitialShown_, std::move(onComplete))) pending(false);
        // The callback is already stored and the sound muted when the SDK is asked to show, so its
        // events find both in place.
        Mute(true);
        MaxSdk::ShowInterstitial(id);
        return;
    }
    if (options_.AutoLoadInterstitialOnShowFail) LoadInterstitial();
    onComplete(false);
}

void MaxAdAdapter::ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback) {
    // Clears the result of the previous ad; otherwise the hidden handler would take a cancelled ad
    // for a rewarded one and not answer.
    isRewarded_ = false;
    if (initializationState_ != InitState::Initialized) {
        engine::Log::Info(fmt::format("{0}() --> {1}!", "ShowRewardedAd", AbstractAdMediation::InitStateName(initializationState_)));
        rewardedAdCallback(RewardedAdResult::NotInitialized);
        return;
    }
    const std::string id = RewardedAdUnitId();
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> ShowRewardedAd() --> MaxRewardedAdUnitId is : " + id + "!");
        rewardedAdCallback(RewardedAdResult::NotInitialized);
        return;
    }
    // As for interstitials, this request only triggers the set-up and is answered with
    // NotInitialized.
    if (rewardedInitializationState_ != InitState::Initialized) {
        InitializeRewardedAds();
        rewardedAdCallback(RewardedAdResult::NotInitialized);
        return;
    }
    if (MaxSdk::IsRewardedAdReady(id)) {
        // The new callback takes the slot before the old one is told Cancelled, so each show
        // request keeps its own answer.
        if (auto pending = std::exchange(rewardedAdCallback_, std::move(rewardedAdCallback)))
            pending(RewardedAdResult::Cancelled);
        MaxSdk::ShowRewardedAd(id);
        return;
    }
    rewardedAdCallback(RewardedAdResult::NotLoaded);
    if (options_.AutoLoadRewardedOnShowFail) LoadRewardedAd();
}

// The id and the ad info are captured by value because the action runs after the event's
// references may have ended. The adapter is used only after the alive_ check, even though this is
// captured too.
void MaxAdAdapter::OnRevenuePaid(const std::string& adUnitId, const AdInfo& adInfo) {
    std::weak_ptr<bool> alive = alive_;
    ThreadDispatcher::AddAction([this, alive, adUnitId, adInfo] {
        if (auto a = alive.lock(); !a || !*a) return;
        ZelvoLoggingCollector::LogMaxAdRevenue(adUnitId, &adInfo, RevenueLogAdType(adUnitId));
        AdRevenuePaid.Invoke(adUnitId, adInfo);
    });
}

// Returns true only if the SDK was actually asked to show. A false result may still have had an
// effect, since a banner that is not set up yet is initialized on the way.
bool MaxAdAdapter::TryShowBanner() {
    if (initializationState_ != InitState::Initialized) {
        engine::Log::Info(fmt::format("{0} --> {1}() --> {2}!", "MaxAdAdapter", "TryShowBanner",
                                      AbstractAdMediation::InitStateName(initializationState_)));
        return false;
    }
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        engine::Log::Info("MaxAdAdapter --> TryShowBanner() --> MaxBannerAdUnitId is : " + id + "!");
        return false;
    }
    if (bannerInitializationState_ != InitState::Initialized) {
        InitializeBannerAds();
        return false;
    }
    if (!isBannerAdLoaded_) {
        engine::Log::Info("MaxAdAdapter --> TryShowBanner() --> Not loaded!");
        return false;
    }
    isBannerAdVisible_ = true;
    // Without automatic loading, each show uses up the loaded flag, so the next LoadBanner call
    // can request a new ad. With it, the flag stays true and LoadBanner returns early.
    if (!options_.AutoLoadBannerOnInit) isBannerAdLoaded_ = isBannerLoadedButNotShown_ = false;
    MaxSdk::ShowBanner(id);
    BannerAdShown.Invoke();
    return true;
}

void MaxAdAdapter::HideBanner() {
    // Only a banner shown through TryShowBanner is hidden; repeated calls do not reach the SDK.
    if (!isBannerAdVisible_) return;
    MaxSdk::HideBanner(BannerAdUnitId());
    isBannerAdVisible_ = false;
}

// Returns the banner to its state before set-up. Because the state ends as NotInitialized, a later
// LoadBanner or TryShowBanner creates it again and subscribes anew.
void MaxAdAdapter::DestroyBanner() {
    retryAttemptBanner_ = 0;
    isBannerAdLoaded_ = isBannerLoading_ = isBannerAdVisible_ = isBannerLoadedButNotShown_ = false;
    UnsubscribeBanner();
    MaxSdk::DestroyBanner(BannerAdUnitId());
    bannerInitializationState_ = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

void MaxAdAdapter::LoadBanner() {
    const std::string id = BannerAdUnitId();
    if (initializationState_ != InitState::Initialized || AdBlockHelper::IsAdTypeBlocked("applovin", "banner", 0) ||
        id.empty() || !initializeBannerView_)
        return;
    if (bannerInitializationState_ == InitState::NotInitialized) InitializeBannerAds();
    // The state is tested again because InitializeBannerAds can return without creating anything.
    // A request under way or an ad already loaded also ends the call.
    if (bannerInitializationState_ != InitState::Initialized || isBannerLoading_ || isBannerAdLoaded_) return;
    isBannerLoading_ = true;
    MaxSdk::LoadBanner(id);
}

// The floor is stored with the SDK as an extra parameter of the ad unit; this call does not itself
// load an ad.
void MaxAdAdapter::SetInterstitialBidFloor(double bidFloor) {
    const std::string id = InterstitialAdUnitId();
    if (!id.empty()) MaxSdk::SetInterstitialExtraParameter(id, BidFloorExtraParameterKey, FloorText(bidFloor));
}

void MaxAdAdapter::SetRewardedBidFloor(double bidFloor) {
    const std::string id = RewardedAdUnitId();
    if (!id.empty()) MaxSdk::SetRewardedAdExtraParameter(id, BidFloorExtraParameterKey, FloorText(bidFloor));
}

void MaxAdAdapter::ShowMediationDebugger() {
    if (initializationState_ == InitState::Initialized) MaxSdk::ShowMediationDebugger();
}

}  // namespace kit
