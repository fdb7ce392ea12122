/*
 * Runs ads from two AdMob adapters, asking the preload adapter first and the backfill one second.
 * Init keeps the settings and rules, then starts preload; its Initialized event creates the
 * backfill, so until then only preload can serve. Banners are shown from preload alone, while
 * interstitials and rewarded ads go to whichever adapter is ready. The gate holds the interstitial
 * rules and show interval, and the paid events hooked from both adapters meet in OnAdMobPaid.
 */
#include "kit/ads/AdmobOnlyAdMediation.h"

#include <exception>

#include "engine/core/Log.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/Attribution.h"

namespace kit {
namespace {

namespace gma = platform::gma;
using Result = AbstractAdMediation::RewardedAdResult;

const AdMediationFactory::Registration admobOnlyRegistration(MediationType::AdmobMediation,
                                                    []() -> AbstractAdMediation& { return AdmobOnlyAdMediation::Instance(); });

// The callback form answered through the dispatcher, so the task completes on the main thread
// at its next run even when the adapter answered at once.
engine::Task<bool> Dispatched(const std::function<void(std::function<void(bool)>)>& show) {
    // The task stays pending until show calls back, so the show passed in has to answer on each of
    // its paths.
    engine::TaskCompletionSource<bool> source;
    show([source](bool shown) mutable { ThreadDispatcher::AddAction([source, shown]() mutable { source.TrySetResult(shown); }); });
    return source.task();
}

}  // namespace

AdmobOnlyAdMediation::AdmobOnlyAdMediation() : gate_([] { return RealtimeOr(RealtimeClock); }) {}

AdmobOnlyAdMediation& AdmobOnlyAdMediation::Instance() { return InstanceOf<AdmobOnlyAdMediation>(); }

void AdmobOnlyAdMediation::ResetForTests() { Slot<AdmobOnlyAdMediation>().reset(); }

// False before Init, and for the backfill until preload has initialized, so callers test this
// before touching either pointer.
bool AdmobOnlyAdMediation::CanUseAdMobPreload() const { return ZelvoAdSettings() && preload_; }
bool AdmobOnlyAdMediation::CanUseAdMobBackfill() const { return ZelvoAdSettings() && backfill_; }
bool AdmobOnlyAdMediation::LoadInterstitials() const { return gate_.LoadAllowed(); }

void AdmobOnlyAdMediation::Init(std::shared_ptr<const kit::ZelvoAdSettings> zelvoAdSettings, BannerPosition bannerPosition,
                                std::optional<engine::Color>, BoolGetter shouldLoadBannerViewGetter,
                                BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                                BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter, BoolAction,
                                bool) {
    KeepSettingsAndBannerRules(std::move(zelvoAdSettings), std::move(shouldLoadBannerViewGetter),
                               std::move(shouldShowBannerViewGetter));
    gate_.SetRules(std::move(shouldLoadInterstitialGetter), std::move(shouldShowInterstitialGetter),
                   std::move(interstitialShowIntervalGetter));
    // Asked after the rules are stored above, since the gate answers from them.
    const bool loadBanners = LoadBanners(), loadInterstitials = LoadInterstitials();
    preload_ = std::make_unique<AdMobAdAdapter>();
    preload_->Initialized.Add([this] { OnPreloadInitialized(); });
    preload_->BannerViewLoaded.Add([this] {
        // Shows a banner that was asked for before its ad was there; HideBanner and DestroyBanner
        // clear the wish, so a late load then stays hidden.
        if (shouldDisplayBannerView_ && !preload_->IsBannerViewVisible()) preload_->TryShowBannerView();
    });
    preload_->BannerViewLoadFailed.Add([this] {
        AnyBannerAdLoadFailed.Invoke();
        if (CanUseAdMobPreload()) AdMobBannerAdLoadFailed.Invoke();
    });
    preload_->BannerViewShown.Add([this] { BannerAdShown.Invoke(); });
    preload_->BannerViewClicked.Add([this] { BannerAdClicked.Invoke(); });
    preload_->RewardedAdLoaded.Add([this] { RewardedAdLoaded.Invoke(); });
    auto paid = [this](const std::string&, const std::string&, const gma::AdValue& value) { OnAdMobPaid(value); };
    preload_->BannerViewAdPaid.Add(paid);
    preload_->InterstitialAdPaid.Add(paid);
    preload_->RewardedAdPaid.Add(paid);
    engine::Log::Info("AdManager: _adMobMediationManager (Preload) Initializing...");
    preload_->Init(AdMobPosition(bannerPosition), loadBanners, loadInterstitials);
}

void AdmobOnlyAdMediation::OnPreloadInitialized() {
    AdMobInitialized.Invoke();
    // Asked again rather than carried over from Init, since the getters may answer differently by
    // now.
    const bool loadBanners = LoadBanners(), loadInterstitials = LoadInterstitials();
    // May give no adapter; the mediation then works on preload alone.
    backfill_ = IAdMobBackfillAdapter::Make();
    if (backfill_) {
        backfill_->RewardedAdLoaded.Add([this] { RewardedAdLoaded.Invoke(); });
        auto paid = [this](const std::string&, const std::string&, const gma::AdValue& value) { OnAdMobPaid(value); };
        backfill_->InterstitialAdPaid.Add(paid);
        backfill_->RewardedAdPaid.Add(paid);
        engine::Log::Info("AdManager: _adMobBackfillManager (Backfill) Initializing...");
        // Preload has already initialized the SDK by this point, so the backfill skips that step.
        backfill_->InitWithoutMobileAdsInitialization(gma::AdPosition::Bottom, loadBanners, loadInterstitials);
    }
    ZelvoLoggingCollector::LogSdkInitSuccess("admob");
}

void AdmobOnlyAdMediation::OnAdMobPaid(const gma::AdValue& value) {
    try {
        // AdMob reports millionths of a currency unit: 1250000 becomes 1.25. A tracking exception
        // is caught so that AdMobAdPaid is still raised.
        platform::Attribution::TrackAdRevenue({"admob_sdk", double(value.Value) / 1000000.0, value.CurrencyCode});
    } catch (const std::exception&) {
        engine::Log::Info("AdManager Adjust TrackAdRevenue Exception!!!");
    }
    AdMobAdPaid.Invoke(value);
}

// --- banner ---

void AdmobOnlyAdMediation::ShowBanner() {
    if (!BeginShowBanner()) return;
    // False here can mean that the ad has not loaded yet; the BannerViewLoaded handler tries again
    // once one arrives.
    isBannerViewVisible_ = CanUseAdMobPreload() && preload_->TryShowBannerView();
}

// Clears the flags and raises BannerAdHidden even when preload is not usable or no banner was
// visible.
void AdmobOnlyAdMediation::HideBanner() {
    if (CanUseAdMobPreload()) preload_->HideBannerView();
    isBannerViewVisible_ = false;
    shouldDisplayBannerView_ = false;
    BannerAdHidden.Invoke();
}

void AdmobOnlyAdMediation::DestroyBanner() {
    if (CanUseAdMobPreload()) preload_->DestroyBannerView();
    isBannerViewVisible_ = false;
    shouldDisplayBannerView_ = false;
}

// --- interstitial ---

bool AdmobOnlyAdMediation::IsInterstitialLoaded() const {
    return (CanUseAdMobPreload() && preload_->IsInterstitialReady()) || (CanUseAdMobBackfill() && backfill_->IsInterstitialReady());
}

bool AdmobOnlyAdMediation::IsInterstitialAdReady() const { return gate_.Open() && IsInterstitialLoaded(); }

std::optional<std::string> AdmobOnlyAdMediation::GetInterstitialBlockReason() const {
    return gate_.BlockReason([this] { return IsInterstitialLoaded(); });
}

void AdmobOnlyAdMediation::ShowInterstitial(std::function<void(bool)> interstitialCallback) {
    // Wraps the caller's callback so that only a show that succeeded is marked in the gate; a
    // refused or failed one leaves the interval as it was. The caller is told last, when the gate
    // and the event are already done.
    auto answer = [this, callback = std::move(interstitialCallback)](bool shown) {
        if (shown) {
            gate_.MarkShown();
            InterstitialAdClosed.Invoke();
        }
        if (callback) callback(shown);
    };
    if (!gate_.Open()) return answer(false);
    // The first ready adapter gets the answer for good: if preload then fails to show, the
    // backfill is not tried, unlike for rewarded ads.
    if (CanUseAdMobPreload() && preload_->IsInterstitialReady()) return preload_->PollAndShowInterstitialAd(std::move(answer));
    if (CanUseAdMobBackfill() && backfill_->IsInterstitialReady()) return backfill_->ShowInterstitial(std::move(answer));
    answer(false);
}

engine::Task<bool> AdmobOnlyAdMediation::ShowInterstitialAsync() {
    return Dispatched([this](std::function<void(bool)> done) { ShowInterstitial(std::move(done)); });
}

// --- rewarded ---

bool AdmobOnlyAdMediation::IsRewardedAdReady() const {
    return (CanUseAdMobPreload() && preload_->IsRewardedReady()) || (CanUseAdMobBackfill() && backfill_->IsRewardedReady());
}

void AdmobOnlyAdMediation::ShowRewardedAd(std::function<void(bool)> onComplete) {
    // Shared because the preload callback and the backfill callback both hold it, and either may
    // be the one that ends the show.
    auto answer = std::make_shared<std::function<void(bool)>>([onComplete = std::move(onComplete)](bool rewarded) {
        if (onComplete) onComplete(rewarded);
    });
    auto fromBackfill = [answer](Result result) { (*answer)(result == Result::Rewarded); };
    if (CanUseAdMobPreload() && preload_->IsRewardedReady()) {
        preload_->PollAndShowRewardedAd([this, answer, fromBackfill](Result result) {
            // A reward or a cancel is final, so a user who closed the ad early is not given a
            // second one. Any other result tries the backfill, whose readiness is asked at this
            // moment, not when the show began.
            if (result == Result::Rewarded || result == Result::Cancelled) return (*answer)(result == Result::Rewarded);
            if (CanUseAdMobBackfill() && backfill_->IsRewardedReady()) return backfill_->ShowRewardedAd(fromBackfill);
            (*answer)(false);
        });
        return;
    }
    if (CanUseAdMobBackfill() && backfill_->IsRewardedReady()) return backfill_->ShowRewardedAd(fromBackfill);
    (*answer)(false);
}

engine::Task<bool> AdmobOnlyAdMediation::ShowRewardedAdAsync() {
    return Dispatched([this](std::function<void(bool)> done) { ShowRewardedAd(std::move(done)); });
}

}  // namespace kit
