/*
 * Runs a backfill ad source on the Google Mobile Ads SDK: one banner, one interstitial and a list
 * of rewarded units that each load, retry and show on their own. Start-up ends in a posted step
 * that requests the banner at once and the full-screen ads after staged delays. Each full-screen
 * format moves through NotLoaded, Loading and Loaded; a load begins only from NotLoaded, and a
 * close or failure returns there and requests again. SDK ad callbacks are posted through PostTo,
 * which drops the work if the adapter is gone. A stored show callback marks a show in progress and
 * is emptied before it is called.
 */
#include "kit/ads/AdMobBackfillAdAdapter.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/ads/AdAnalyticsCollector.h"
#include "kit/ads/AdAnalyticsConstants.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AdMobAdRequests.h"
#include "kit/ads/RetryBackoff.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/TimeHelper.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/gma/MobileAds.h"

namespace kit {
namespace {

namespace gma = platform::gma;

constexpr std::string_view BackfillPrefix = "AdManager::AdMobBackfillManager: ";

void BackfillLog(std::string_view line) { engine::Log::Info(std::string(BackfillPrefix) + std::string(line)); }
void BackfillError(std::string_view line) { engine::Log::Error(std::string(BackfillPrefix) + std::string(line)); }

// The lambda runs during static initialization, so the maker is registered without any explicit
// call; the constant exists to give that side effect a place to happen.
const AdMobBackfillAdAdapter::Maker registration = [] {
    auto maker = [] { return std::unique_ptr<IAdMobBackfillAdapter>(new AdMobBackfillAdAdapter()); };
    IAdMobBackfillAdapter::RegisterMaker(maker);
    return AdMobBackfillAdAdapter::Maker(maker);
}();

}  // namespace

// The banner helper gets functions rather than values, so the unit id and position are read at the
// moment of each request: a position stored later by Start is picked up without rebuilding the
// helper. The lambdas capture this directly, which holds because banner_ is a member and does not
// outlive the adapter.
AdMobBackfillAdAdapter::AdMobBackfillAdAdapter()
    : life_(std::make_shared<AdMobBackfillAdAdapter*>(this)),
      banner_({.qaMediation = QaMediation,
               .log = &BackfillLog,
               .unitId = [this] { return BannerAdUnitId(); },
               .request = [this] { RequestBanner(bannerViewPosition_); },
               .paid = [this](const gma::AdValue& value, const std::optional<gma::ResponseInfo>& info) {
                   ReportPaid("BannerAd", "banner", BannerAdUnitId(), value, info);
               },
               .events = AdMobBanner::Events::Of(*this)}) {}

// Removes the handler only if Start added one. Work already posted needs no cancelling: once life_
// is released, its weak handles no longer lock.
AdMobBackfillAdAdapter::~AdMobBackfillAdAdapter() {
    if (doNotSellSubscribed_) ZelvoGdprManager::DoNotSellChanged.Remove(doNotSellHandler_);
}

// Missing settings give an empty id, the same as an id that was left blank, so callers need to
// test only for empty.
std::string AdMobBackfillAdAdapter::BannerAdUnitId() const {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    return s ? s->AdMobBackfillBannerAdUnitId() : std::string();
}

std::string AdMobBackfillAdAdapter::InterstitialAdUnitId() const {
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    return s ? s->AdMobBackfillInterstitialAdUnitId() : std::string();
}

// Cleans the configured ids once and caches the result. Blank and repeated entries are dropped and
// the first occurrence keeps its place: "a", "", "b", "a" becomes "a", "b", with positions 1 and 3
// logged. An empty stored list is not cached, so a later call reads the settings again, whereas a
// list holding only blanks is cached as empty.
std::vector<std::string> AdMobBackfillAdAdapter::RewardedAdUnitIds() {
    if (isAdMobRewardedAdUnitListCreated_) return tempAdMobRewardedAdUnitIds_;
    const auto& s = AbstractAdMediation::ZelvoAdSettings();
    const std::vector<std::string> stored = s ? s->AdMobBackfillRewardedAdUnitIds() : std::vector<std::string>{};
    if (stored.empty()) {
        BackfillError("AdMobRewardedAdUnitIds is EMPTY");
        return {};
    }
    std::vector<std::string> ids;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i].empty()) {
            BackfillError(fmt::format("adMobAndroidRewardedAdUnitIds {}. Element is EMPTY!!!", i));
        } else if (std::find(ids.begin(), ids.end(), stored[i]) != ids.end()) {
            BackfillError(fmt::format("adMobAndroidRewardedAdUnitIds {}. Element is used BEFORE!!!", i));
        } else {
            ids.push_back(stored[i]);
        }
    }
    tempAdMobRewardedAdUnitIds_ = std::move(ids);
    isAdMobRewardedAdUnitListCreated_ = true;
    if (tempAdMobRewardedAdUnitIds_.empty()) BackfillError("_tempAdMobRewardedAdUnitIds is EMPTY or NULL");
    return tempAdMobRewardedAdUnitIds_;
}

// Life is checked when the action runs, not when it is queued, so an adapter destroyed in between
// is noticed. The lock holds the pointer cell, not the adapter itself, so the adapter must not be
// destroyed on another thread while work is running.
void AdMobBackfillAdAdapter::PostTo(std::weak_ptr<AdMobBackfillAdAdapter*> life, Work work) {
    ThreadDispatcher::AddAction([life, work = std::move(work)] {
        if (auto self = life.lock()) work(**self);
    });
}

// Waits on unscaled time, so slowing or pausing the game clock does not stretch a retry. The
// adapter may disappear during the wait, hence the second life check when the delay ends.
void AdMobBackfillAdAdapter::StartDelayed(float seconds, Work work) {
    std::weak_ptr<AdMobBackfillAdAdapter*> life = life_;
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(
        seconds,
        [life, work = std::move(work)] {
            if (auto self = life.lock()) work(**self);
        },
        {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

// --- start-up ---

void AdMobBackfillAdAdapter::Start(gma::AdPosition position, bool initializeBannerView, bool initializeInterstitialAd) {
    // Leaving NotInitialized first makes any further Init call return early while this one is
    // under way.
    initializationState_ = InitState::Initializing;
    bannerViewPosition_ = position;
    initializeBannerView_ = initializeBannerView;
    initializeInterstitialAd_ = initializeInterstitialAd;
    // Start can run again after a failed Init; the earlier subscription is still in place then,
    // and a second one would handle every change twice.
    if (doNotSellSubscribed_) return;
    doNotSellSubscribed_ = true;
    std::weak_ptr<AdMobBackfillAdAdapter*> life = life_;
    doNotSellHandler_ = ZelvoGdprManager::DoNotSellChanged.Add([life](bool doNotSell) {
        if (auto self = life.lock()) (*self)->OnDoNotSellChanged(doNotSell);
    });
}

// A blocked "all" returns before Start, so the state stays NotInitialized and a later call can
// still succeed. An exception thrown by the SDK calls puts the state back for the same reason; the
// position and switches are simply overwritten by the next attempt.
void AdMobBackfillAdAdapter::Init(gma::AdPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd) {
    if (initializationState_ != InitState::NotInitialized || AdBlockHelper::IsAdTypeBlocked("admob", "all", 0)) return;
    Start(bannerViewPosition, initializeBannerView, initializeInterstitialAd);
    try {
        gma::MobileAds::SetiOSAppPauseOnBackground(true);
        gma::MobileAds::SetRequestConfiguration({gma::RequestConfiguration::TagForChildDirectedTreatment::Unspecified});
        // Set before Initialize because InitCompleteCallback reads this flag to decide on the
        // banner, and completion may arrive on another thread.
        shouldLoadBackFillBannerView_ = true;
        std::weak_ptr<AdMobBackfillAdAdapter*> life = life_;
        gma::MobileAds::Initialize([life] {
            if (auto self = life.lock()) (*self)->InitCompleteCallback();
        });
    } catch (const std::exception& e) {
        ZelvoLoggingCollector::LogSdkInitFailure(QaSdk, e.what());
        initializationState_ = InitState::NotInitialized;
    }
}

// Leaves starting the SDK to someone else and turns the banner off: with the flag false, the
// banner request, show, hide and destroy methods all return early. Interstitial and rewarded ads
// load as usual. The completion step is still posted, so this method itself leaves the state at
// Initializing.
void AdMobBackfillAdAdapter::InitWithoutMobileAdsInitialization(gma::AdPosition bannerViewPosition, bool initializeBannerView,
                                                                bool initializeInterstitialAd) {
    if (initializationState_ != InitState::NotInitialized || AdBlockHelper::IsAdTypeBlocked("admob", "all", 0)) return;
    Start(bannerViewPosition, initializeBannerView, initializeInterstitialAd);
    shouldLoadBackFillBannerView_ = false;
    InitCompleteCallback();
}

// May run on any thread: only posts the staged loading.
void AdMobBackfillAdAdapter::InitCompleteCallback() {
    PostTo(life_, [](AdMobBackfillAdAdapter& a) {
        // The state must be Initialized before listeners or callers try to show anything, since
        // both show methods and the opt-out handler test it. The Initialized event comes later, at
        // the end of the staged loading.
        a.initializationState_ = InitState::Initialized;
        ZelvoLoggingCollector::LogSdkInitSuccess(QaSdk);
        if (a.shouldLoadBackFillBannerView_) a.RequestBanner(a.bannerViewPosition_);
        StagedLoading(a.life_);
    });
}

// A static coroutine with the weak handle passed by value: the handle lives in the coroutine
// frame, and no adapter pointer is kept across a wait. Life is locked again after each delay, and
// the coroutine ends quietly if that fails. Initialized fires after the requests have been made,
// not after ads have loaded, and it fires even when no rewarded ids exist.
engine::Task<> AdMobBackfillAdAdapter::StagedLoading(std::weak_ptr<AdMobBackfillAdAdapter*> life) {
    co_await engine::Delay(InterstitialDelayMs);
    if (auto self = life.lock()) (*self)->RequestInterstitialAd();
    else co_return;
    co_await engine::Delay(RewardedDelayMs);
    auto self = life.lock();
    if (!self) co_return;
    (*self)->CreateRewardedElements();
    (*self)->Initialized.Invoke();
}

// Builds one element per cleaned id. Callbacks and retries refer to elements by zero-based
// position, while rewardedIndex, used for the ad-block check, counts from one: two ids give
// positions 0 and 1 with rewardedIndex 1 and 2. The list must not shrink afterwards, because
// delayed work looks its element up with at(), which throws when out of range.
void AdMobBackfillAdAdapter::CreateRewardedElements() {
    const std::vector<std::string> ids = RewardedAdUnitIds();
    if (ids.empty()) return;
    BackfillLog(fmt::format("Rewarded IDs Size : {}", ids.size()));
    rewardedAdElements_.clear();
    // Reserving the full size keeps push_back from moving elements whose loads have already been
    // requested in this loop.
    rewardedAdElements_.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        rewardedAdElements_.push_back(RewardedAdElement{ids[i], int(i) + 1});
        RequestRewardedAd(i);
    }
}

// --- banner ---

void AdMobBackfillAdAdapter::RequestBanner(gma::AdPosition position) {
    // Every banner request passes here, including those the banner helper makes through its
    // request function, so the block check is repeated each time.
    if (!shouldLoadBackFillBannerView_ || AdBlockHelper::IsAdTypeBlocked("admob", "banner", 0)) return;
    banner_.Request(position, initializeBannerView_);
}

bool AdMobBackfillAdAdapter::TryShowBannerView() {
    if (!shouldLoadBackFillBannerView_) return false;
    return banner_.TryShow(initializationState_);
}

void AdMobBackfillAdAdapter::HideBannerView() {
    // The flag comes first, so Hide is not even called in the mode without a banner; the line is
    // logged only when Hide reports true.
    if (shouldLoadBackFillBannerView_ && banner_.Hide()) BackfillLog("--> Hide banner...");
}

// Failures are forgotten even when there is no view to destroy, whereas the event and the log line
// follow only a Destroy that returned true.
void AdMobBackfillAdAdapter::DestroyBannerView() {
    if (!shouldLoadBackFillBannerView_) return;
    banner_.ForgetFailures();
    if (!banner_.Destroy()) return;
    BannerAdDestroyed.Invoke();
    BackfillLog("--> Destroy banner...");
}

// Replaces a live banner that was requested under the old privacy answer. The argument is ignored
// because requests read the current answer when they are created. Interstitial and rewarded ads
// already loaded are kept; their next load picks up the change.
void AdMobBackfillAdAdapter::OnDoNotSellChanged(bool) {
    if (initializationState_ != InitState::Initialized || !banner_.HasView()) return;
    // Visibility is read before the banner is destroyed and put back before the new request, so a
    // hidden banner stays hidden and a shown one returns.
    const bool visible = banner_.Visible();
    DestroyBannerView();
    banner_.SetVisible(visible);
    RequestBanner(bannerViewPosition_);
}

// --- interstitial ---

void AdMobBackfillAdAdapter::RequestInterstitialAd() {
    if (AdBlockHelper::IsAdTypeBlocked("admob", "inter", 0)) return;
    const std::string unit = InterstitialAdUnitId();
    if (unit.empty()) {
        BackfillLog("RequestInterstitialAd() --> AdMobInterstitialAdUnitId is : " + unit + "!");
        return;
    }
    if (!initializeInterstitialAd_) {
        BackfillLog(fmt::format("{}() --> AdmobInitializeInterstitial is : {}", "RequestInterstitialAd", "False"));
        return;
    }
    // Lets one load through at a time: a call during Loading or after Loaded does nothing. Whoever
    // wants a fresh ad must first set NotLoaded, as the close, failure and retry paths do.
    if (interstitialLoadState_ != LoadState::NotLoaded) return;
    interstitialLoadState_ = LoadState::Loading;
    try {
        // Releases the previous ad, usually one already shown, before asking for its successor; on
        // the first request there is nothing to release.
        DestroyInterstitialAd();
        BackfillLog("Loading interstitial ad.");
        gma::InterstitialAd::Load(unit, AdMobAdRequests::Create(),
                                  [life = std::weak_ptr(life_)](std::shared_ptr<gma::InterstitialAd> ad, std::optional<gma::AdError> error) {
                                      PostTo(life, [ad, error](AdMobBackfillAdAdapter& a) { a.OnInterstitialLoaded(ad, error); });
                                  });
    } catch (const std::exception& e) {
        // A load that never started would otherwise hold the format in Loading for the run.
        engine::Log::Error(std::string("RequestInterstitialAd() --> ") + e.what());
        // Unlike after a failed load, the state is reset right away, so a show attempt during the
        // backoff can trigger a request of its own.
        interstitialLoadState_ = LoadState::NotLoaded;
        RetryInterstitial();
    }
}

// Handles the posted load result. An error and a missing ad without an error are logged
// differently but both lead to a retry, with the state still Loading. Success resets the attempt
// counter, so the next failure starts the backoff from the beginning.
void AdMobBackfillAdAdapter::OnInterstitialLoaded(std::shared_ptr<gma::InterstitialAd> ad, std::optional<gma::AdError> error) {
    const std::string unit = InterstitialAdUnitId();
    if (error) {
        ZelvoLoggingCollector::LogAdMobAdLoadFailed(QaMediation, "interstitial", unit, error);
        return RetryInterstitial();
    }
    if (!ad) {
        ZelvoLoggingCollector::LogAdLoadFailure(QaMediation, "interstitial", unit, std::nullopt,
                                                "Unexpected error: Interstitial load event fired with null ad");
        return RetryInterstitial();
    }
    BackfillLog("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    // The local pointer is empty after this move, so the later lines read the response info
    // through the member.
    interstitialAd_ = std::move(ad);
    AttachInterstitialCallbacks();
    retryAttemptInterstitialAd_ = 0;
    interstitialLoadState_ = LoadState::Loaded;
    ZelvoLoggingCollector::LogAdMobAdLoaded(QaMediation, "interstitial", unit, interstitialAd_->GetResponseInfo());
}

// The state stays as it is during the wait (Loading after a failed load), so other requests
// are ignored until the retry.
void AdMobBackfillAdAdapter::RetryInterstitial() {
    // Counted before the delay is computed: the first failure passes attempt 1, the next passes 2,
    // and so on until a load succeeds.
    ++retryAttemptInterstitialAd_;
    const float delay = RetryBackoffSeconds(retryAttemptInterstitialAd_, InterstitialMaxRetryExponent);
    PostTo(life_, [delay](AdMobBackfillAdAdapter& a) {
        a.StartDelayed(delay, [](AdMobBackfillAdAdapter& b) {
            // An ad that arrived during the wait is kept. Otherwise Loading must be cleared here,
            // or the request below would be turned away by its own state check.
            if (b.interstitialLoadState_ == LoadState::Loaded) return;
            b.interstitialLoadState_ = LoadState::NotLoaded;
            b.RequestInterstitialAd();
        });
    });
}

// Handlers are detached before Destroy so that the discarded ad cannot report events that would be
// taken for those of its successor.
void AdMobBackfillAdAdapter::DestroyInterstitialAd() {
    if (!interstitialAd_) return;
    BackfillLog("Destroying interstitial ad.");
    interstitialAd_->OnAdFullScreenContentOpened = nullptr;
    interstitialAd_->OnAdFullScreenContentClosed = nullptr;
    interstitialAd_->OnAdFullScreenContentFailed = nullptr;
    interstitialAd_->OnAdPaid = nullptr;
    interstitialAd_->Destroy();
    interstitialAd_.reset();
}

// The ad owns these handlers, so they hold it weakly; a shared pointer would form a cycle and keep
// the ad alive. Posted work may find the ad already destroyed and then reports without response
// info. Must be called after interstitialAd_ is set.
void AdMobBackfillAdAdapter::AttachInterstitialCallbacks() {
    auto& ad = *interstitialAd_;
    std::weak_ptr<gma::InterstitialAd> weakAd = interstitialAd_;
    auto life = std::weak_ptr(life_);
    ad.OnAdFullScreenContentOpened = [life, weakAd] {
        PostTo(life, [weakAd](AdMobBackfillAdAdapter& a) {
            auto held = weakAd.lock();
            ZelvoLoggingCollector::LogAdMobAdShown(QaMediation, "interstitial", a.InterstitialAdUnitId(),
                                                   held ? std::optional(held->GetResponseInfo()) : std::nullopt);
        });
    };
    ad.OnAdFullScreenContentClosed = [life] {
        PostTo(life, [](AdMobBackfillAdAdapter& a) {
            BackfillLog("Interstitial ad full screen content closed.");
            // Order matters: the request below does nothing unless the state is NotLoaded, and it
            // also destroys the ad that has just closed.
            a.interstitialLoadState_ = LoadState::NotLoaded;
            a.RequestInterstitialAd();
            // Exchange empties the slot before the call, so the callback may ask for another show
            // without being refused as pending, and a second event finds nothing to answer.
            if (auto done = std::exchange(a.interstitialAdCallback_, nullptr)) done(true);
            a.OnInterstitialClosedReported();
        });
    };
    ad.OnAdFullScreenContentFailed = [life](const gma::AdError& error) {
        PostTo(life, [error](AdMobBackfillAdAdapter& a) {
            BackfillError("Interstitial ad failed to open full screen content with error : " + error.GetMessage());
            ZelvoLoggingCollector::LogAdMobAdShowFailed(QaMediation, "interstitial", a.InterstitialAdUnitId(), error);
            a.interstitialLoadState_ = LoadState::NotLoaded;
            a.RequestInterstitialAd();
            if (auto done = std::exchange(a.interstitialAdCallback_, nullptr)) done(false);
            a.OnInterstitialFailedReported();
        });
    };
    ad.OnAdPaid = [life, weakAd](const gma::AdValue& value) {
        // The value is copied into the posted work, since the reference is only guaranteed for the
        // duration of the SDK callback.
        PostTo(life, [weakAd, value](AdMobBackfillAdAdapter& a) {
            auto held = weakAd.lock();
            a.ReportPaid("InterstitialAd", "interstitial", a.InterstitialAdUnitId(), value,
                         held ? std::optional(held->GetResponseInfo()) : std::nullopt);
        });
    };
}

// Asks the ad itself whether it can be shown instead of relying on the load state, which says only
// that a load once succeeded.
bool AdMobBackfillAdAdapter::IsInterstitialReady() const {
    return !InterstitialAdUnitId().empty() && interstitialAd_ && interstitialAd_->CanShowAd();
}

// Each refusal answers false before returning; only a started show keeps the callback for the
// close or failure handler. The local answer lambda refers to the parameter by reference, so it
// must not be stored or used after the callback has been moved.
void AdMobBackfillAdAdapter::ShowInterstitial(std::function<void(bool)> onComplete) {
    auto answer = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    if (initializationState_ != InitState::Initialized) {
        BackfillLog("ShowInterstitial() --> Not initialized!");
        return answer(false);
    }
    const std::string unit = InterstitialAdUnitId();
    if (unit.empty()) {
        BackfillLog("ShowInterstitial() --> AdMobInterstitialAdUnitId is : " + unit + "!");
        return answer(false);
    }
    if (interstitialAdCallback_) {
        // One interstitial at a time: the pending caller keeps its answer.
        BackfillLog("ShowInterstitial() --> an interstitial is still showing, refused.");
        return answer(false);
    }
    if (IsInterstitialReady()) {
        // A non-empty slot doubles as the sign that a show is in progress, so a caller without a
        // callback gets a do-nothing one. It is stored before Show so that an immediate failure
        // finds it.
        interstitialAdCallback_ = onComplete ? std::move(onComplete) : [](bool) {};
        interstitialAd_->Show();
        return;
    }
    // Starts a load for a later attempt; the present caller is told false at once and does not
    // wait for it.
    RequestInterstitialAd();
    answer(false);
}

// --- rewarded ---

void AdMobBackfillAdAdapter::RequestRewardedAd(size_t index) {
    RewardedAdElement& element = rewardedAdElements_.at(index);
    // The block check takes the one-based rewardedIndex, not the position used everywhere else in
    // this method.
    if (AdBlockHelper::IsAdTypeBlocked("admob", "rewarded", element.rewardedIndex)) return;
    if (element.rewardedAdUnitId.empty()) {
        BackfillLog("RequestRewardedAd() --> _rewardedAdUnitId is : " + element.rewardedAdUnitId + "!");
        return;
    }
    // Each element has its own state, so one unit that is loading or waiting to retry does not
    // hold back the others.
    if (element.loadState != LoadState::NotLoaded) return;
    element.loadState = LoadState::Loading;
    try {
        DestroyRewardedAd(element);
        BackfillLog("Loading rewarded ad.");
        gma::RewardedAd::Load(element.rewardedAdUnitId, AdMobAdRequests::Create(),
                              [life = std::weak_ptr(life_), index](std::shared_ptr<gma::RewardedAd> ad, std::optional<gma::AdError> error) {
                                  PostTo(life, [index, ad, error](AdMobBackfillAdAdapter& a) { a.OnRewardedLoaded(index, ad, error); });
                              });
    } catch (const std::exception& e) {
        BackfillError(std::string("RequestRewardedAd() --> ") + e.what());
        element.loadState = LoadState::NotLoaded;
        RetryRewarded(index);
    }
}

void AdMobBackfillAdAdapter::OnRewardedLoaded(size_t index, std::shared_ptr<gma::RewardedAd> ad, std::optional<gma::AdError> error) {
    // A result whose position no longer exists in the list is dropped here without a retry.
    if (index >= rewardedAdElements_.size()) return;
    RewardedAdElement& element = rewardedAdElements_[index];
    if (error) {
        ZelvoLoggingCollector::LogAdMobAdLoadFailed(QaMediation, "rewarded", element.rewardedAdUnitId, error);
        return RetryRewarded(index);
    }
    if (!ad) {
        ZelvoLoggingCollector::LogAdLoadFailure(QaMediation, "rewarded", element.rewardedAdUnitId, std::nullopt,
                                                "Unexpected error: Rewarded load event fired with null ad");
        return RetryRewarded(index);
    }
    BackfillLog("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
    element.rewardedAd = std::move(ad);
    AttachRewardedCallbacks(index);
    element.loadState = LoadState::Loaded;
    element.retryAttemptRewardedAd = 0;
    ZelvoLoggingCollector::LogAdMobAdLoaded(QaMediation, "rewarded", element.rewardedAdUnitId, element.rewardedAd->GetResponseInfo());
    // Posted rather than invoked directly, so the element is fully updated before listeners run.
    // The event comes once for each unit that loads, with nothing to tell which one.
    PostTo(life_, [](AdMobBackfillAdAdapter& a) { a.RewardedAdLoaded.Invoke(); });
}

// Works like the interstitial retry, but with a counter per element, so a unit that keeps failing
// backs off without slowing the rest. The position is captured instead of a reference, which would
// not survive a rebuild of the list.
void AdMobBackfillAdAdapter::RetryRewarded(size_t index) {
    RewardedAdElement& element = rewardedAdElements_.at(index);
    ++element.retryAttemptRewardedAd;
    const float delay = RetryBackoffSeconds(element.retryAttemptRewardedAd, RewardedMaxRetryExponent);
    PostTo(life_, [index, delay](AdMobBackfillAdAdapter& a) {
        a.StartDelayed(delay, [index](AdMobBackfillAdAdapter& b) {
            RewardedAdElement& e = b.rewardedAdElements_.at(index);
            if (e.loadState == LoadState::Loaded) return;
            e.loadState = LoadState::NotLoaded;
            b.RequestRewardedAd(index);
        });
        // Releases a caller still waiting on this element; when no callback is stored, Answer does
        // nothing.
        Answer(a.rewardedAdElements_.at(index), RewardedAdResult::FailedToLoad);
    });
}

void AdMobBackfillAdAdapter::DestroyRewardedAd(RewardedAdElement& element) {
    if (!element.rewardedAd) return;
    BackfillLog("Destroying rewarded ad.");
    element.rewardedAd->OnAdFullScreenContentOpened = nullptr;
    element.rewardedAd->OnAdFullScreenContentClosed = nullptr;
    element.rewardedAd->OnAdFullScreenContentFailed = nullptr;
    element.rewardedAd->OnAdPaid = nullptr;
    element.rewardedAd->Destroy();
    element.rewardedAd.reset();
}

// The only way a stored rewarded callback is answered. Taking it out first means that when reward,
// close and failure compete, the first one wins and the rest find an empty slot.
void AdMobBackfillAdAdapter::Answer(RewardedAdElement& element, RewardedAdResult result) {
    if (auto done = std::exchange(element.rewardedAdCallback, nullptr)) done(result);
}

void AdMobBackfillAdAdapter::AttachRewardedCallbacks(size_t index) {
    auto& ad = *rewardedAdElements_[index].rewardedAd;
    std::weak_ptr<gma::RewardedAd> weakAd = rewardedAdElements_[index].rewardedAd;
    auto life = std::weak_ptr(life_);
    ad.OnAdFullScreenContentOpened = [life, weakAd, index] {
        PostTo(life, [weakAd, index](AdMobBackfillAdAdapter& a) {
            auto held = weakAd.lock();
            ZelvoLoggingCollector::LogAdMobAdShown(QaMediation, "rewarded", a.rewardedAdElements_.at(index).rewardedAdUnitId,
                                                   held ? std::optional(held->GetResponseInfo()) : std::nullopt);
        });
    };
    ad.OnAdFullScreenContentClosed = [life, index] {
        PostTo(life, [index](AdMobBackfillAdAdapter& a) {
            BackfillLog("HandleRewardedAdClosed() called");
            BackfillLog("Rewarded Close wait for 1 second...");
            // The reward may be delivered after the close event, so the outcome is decided a
            // second later. If the reward arrives 0.2 seconds after the close, the flag is already
            // true when this runs and Rewarded has been answered; without a reward the caller gets
            // Cancelled. Shortening the wait risks reporting a cancelled ad for a player who
            // earned the reward.
            a.StartDelayed(1.0f, [index](AdMobBackfillAdAdapter& b) {
                RewardedAdElement& e = b.rewardedAdElements_.at(index);
                BackfillLog(std::string("Rewarded ad full screen content closed. : ") + (e.isRewardedAdRewardEarned ? "True" : "False"));
                e.loadState = LoadState::NotLoaded;
                // The reload is requested before the caller is answered, so a callback that checks
                // state sees the new load under way. It happens whether or not a reward was
                // earned.
                b.RequestRewardedAd(index);
                if (!e.isRewardedAdRewardEarned) Answer(e, RewardedAdResult::Cancelled);
                b.OnRewardedClosedReported();
            });
        });
    };
    ad.OnAdFullScreenContentFailed = [life, index](const gma::AdError& error) {
        PostTo(life, [index, error](AdMobBackfillAdAdapter& a) {
            RewardedAdElement& e = a.rewardedAdElements_.at(index);
            BackfillError("Rewarded ad failed to open full screen content with error : " + error.GetMessage());
            ZelvoLoggingCollector::LogAdMobAdShowFailed(QaMediation, "rewarded", e.rewardedAdUnitId, error);
            // No wait is needed here, unlike after a close: an ad that never opened cannot still
            // deliver a reward.
            e.loadState = LoadState::NotLoaded;
            a.RequestRewardedAd(index);
            Answer(a.rewardedAdElements_.at(index), RewardedAdResult::FailedToDisplay);
            a.OnRewardedFailedReported();
        });
    };
    ad.OnAdPaid = [life, weakAd, index](const gma::AdValue& value) {
        PostTo(life, [weakAd, index, value](AdMobBackfillAdAdapter& a) {
            auto held = weakAd.lock();
            a.ReportPaid("RewardedAd", "rewarded", a.rewardedAdElements_.at(index).rewardedAdUnitId, value,
                         held ? std::optional(held->GetResponseInfo()) : std::nullopt);
        });
    };
}

// One ready unit is enough; an empty list, as before the staged loading has run, gives false.
bool AdMobBackfillAdAdapter::IsRewardedReady() const {
    return std::any_of(rewardedAdElements_.begin(), rewardedAdElements_.end(),
                       [](const RewardedAdElement& e) { return e.IsRewardedAdReady(); });
}

// Tries one unit and returns true only if its show was started. The callback comes by reference
// and is moved only on that path, so after false it is intact for the next unit or for the final
// answer.
bool AdMobBackfillAdAdapter::ShowRewardedOn(size_t index, std::function<void(RewardedAdResult)>& callback) {
    RewardedAdElement& element = rewardedAdElements_[index];
    // Clears the result of the previous show; a leftover true would make the close handler skip
    // Cancelled and leave the caller without an answer.
    element.isRewardedAdRewardEarned = false;
    if (element.rewardedAdUnitId.empty()) {
        BackfillLog("ShowRewardedAd() --> _rewardedAdUnitId is : " + element.rewardedAdUnitId + "!");
        return false;
    }
    if (!element.IsRewardedAdReady()) {
        // A unit that is not ready is asked to load as a side effect, so a failed attempt also
        // prepares the next one.
        RequestRewardedAd(index);
        return false;
    }
    element.rewardedAdCallback = callback ? std::move(callback) : [](RewardedAdResult) {};
    element.rewardedAd->Show([life = std::weak_ptr(life_), index](const gma::Reward& reward) {
        PostTo(life, [index, reward](AdMobBackfillAdAdapter& a) {
            BackfillLog(fmt::format("Rewarded ad granted a reward: {} {}", reward.Amount, reward.Type));
            RewardedAdElement& e = a.rewardedAdElements_.at(index);
            // The flag outlives the callback, which Answer empties: the close handler reads it
            // later to know that Cancelled must not be sent.
            e.isRewardedAdRewardEarned = true;
            Answer(e, RewardedAdResult::Rewarded);
        });
    });
    return true;
}

void AdMobBackfillAdAdapter::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    auto answer = [&callback](RewardedAdResult result) {
        if (callback) callback(result);
    };
    if (initializationState_ != InitState::Initialized) {
        BackfillLog(fmt::format("{}() --> {}!", "ShowRewardedAd", AbstractAdMediation::InitStateName(initializationState_)));
        return answer(RewardedAdResult::NotLoaded);
    }
    if (rewardedAdElements_.empty()) {
        BackfillLog("ShowRewardedAd() _rewardedAdElements is NULL or EMPTY!");
        return answer(RewardedAdResult::NotLoaded);
    }
    // Callbacks are stored per element, so all of them are checked before any unit is tried;
    // otherwise a second show could start on another unit.
    for (const RewardedAdElement& e : rewardedAdElements_) {
        if (!e.rewardedAdCallback) continue;
        // One rewarded ad at a time: the pending caller keeps its answer.
        BackfillLog("ShowRewardedAd() --> a rewarded ad is still showing, refused.");
        return answer(RewardedAdResult::NotLoaded);
    }
    // List order is priority order. With three units where the first is not ready and the second
    // is, the first gets a load request, the second is shown and the third is left untouched.
    for (size_t i = 0; i < rewardedAdElements_.size(); ++i)
        if (ShowRewardedOn(i, callback)) return;
    answer(RewardedAdResult::NotLoaded);
}

// --- revenue ---

void AdMobBackfillAdAdapter::ReportPaid(std::string_view format, std::string_view adType, const std::string& unitId,
                                        const gma::AdValue& value, const std::optional<gma::ResponseInfo>& info) {
    // Any format other than "BannerAd" or "InterstitialAd" is treated as rewarded, both here and
    // in the choice of event below. The text is picked at run time, so fmt::runtime is needed to
    // get past the compile-time format check.
    const char* line = format == "BannerAd" ? "Banner view paid {} {}." : format == "InterstitialAd" ? "Interstitial ad paid {} {}." : "Rewarded ad paid {} {}.";
    engine::Log::Info(fmt::format(fmt::runtime(line), value.Value, value.CurrencyCode));
    PaidEvent& event = format == "BannerAd" ? BannerViewAdPaid : format == "InterstitialAd" ? InterstitialAdPaid : RewardedAdPaid;
    // Listeners are told first, then the two collectors, all with the same unit id and value.
    // Without response info the analytics call gets no response id instead of an empty one.
    event.Invoke(std::string(format), unitId, value);
    ZelvoLoggingCollector::LogAdMobAdRevenue(QaMediation, adType, unitId, value, info);
    AdAnalyticsCollector::LogAdMobAdRevenue(std::string(AdAnalyticsConstants::AdRevenueIndexName), &value, std::string(adType),
                                            std::string(AdAnalyticsConstants::Mediation::AdmobBackfill), unitId,
                                            info ? std::optional(info->ResponseId) : std::nullopt);
}

}  // namespace kit
