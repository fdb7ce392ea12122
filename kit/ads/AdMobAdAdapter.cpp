/*
 * Runs AdMob's banner, interstitial and rewarded ads behind one start-up state. Init starts the
 * SDK; its answer requests the banner at once and the two full-screen preloads in stages, and the
 * PollAndShow methods then take a preloaded ad, attach handlers and show it. The handlers post
 * their work through ThreadDispatcher, and that work reaches the adapter through a weak pointer,
 * so it does nothing once the adapter is gone. A caller's callback is stored for the length of a
 * show and cleared before it is answered. A changed do-not-sell choice rebuilds what was loaded.
 */
#include "kit/ads/AdMobAdAdapter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AdMobAdRequests.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/TimeHelper.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/SecretMask.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/gma/MobileAds.h"

namespace kit {
namespace {

namespace gma = platform::gma;

constexpr std::string_view Prefix = "AdManager::AdMobMediationManager: ";

void Log(std::string_view line) { engine::Log::Info(std::string(Prefix) + std::string(line)); }
void Warn(std::string_view line) { engine::Log::Warning(std::string(Prefix) + std::string(line)); }
void Error(std::string_view line) { engine::Log::Error(std::string(Prefix) + std::string(line)); }

// Takes a member pointer so that the three unit id getters share one check for missing settings.
// The empty text it then gives is read further down as a format that is not configured.
std::string Setting(std::string (ZelvoAdSettings::*id)() const) {
    const auto& settings = AbstractAdMediation::ZelvoAdSettings();
    return settings ? ((*settings).*id)() : std::string();
}

// Ad unit ids in log lines keep only their tail.
std::string Shown(const std::string& id) { return SecretMask::Id(id); }

}  // namespace

AdMobAdAdapter::AdMobAdAdapter()
    : life_(std::make_shared<AdMobAdAdapter*>(this)),
      banner_({.qaMediation = QaMediation,
               .log = &Log,
               .unitId = [this] { return BannerAdUnitId(); },
               .request = [this] { RequestBanner(_bannerViewPosition); },
               .paid = [this](const gma::AdValue& value, const std::optional<gma::ResponseInfo>& info) {
                   OnPaid("BannerAd", "banner", BannerAdUnitId(), value, info, BannerViewAdPaid);
               },
               .events = AdMobBanner::Events::Of(*this)}) {}

AdMobAdAdapter::~AdMobAdAdapter() {
    // Only a subscription made by Init is removed; without one the handler member names nothing.
    if (_doNotSellSubscribed) ZelvoGdprManager::DoNotSellChanged.Remove(doNotSellHandler_);
}

std::string AdMobAdAdapter::BannerAdUnitId() const { return Setting(&ZelvoAdSettings::AdMobPreloadBannerAdUnitId); }
std::string AdMobAdAdapter::InterstitialAdUnitId() const { return Setting(&ZelvoAdSettings::AdMobPreloadInterstitialAdUnitId); }
std::string AdMobAdAdapter::RewardedAdUnitId() const { return Setting(&ZelvoAdSettings::AdMobPreloadRewardedAdUnitId); }

void AdMobAdAdapter::PostTo(std::weak_ptr<AdMobAdAdapter*> weak, Work work) {
    ThreadDispatcher::AddAction([weak, work = std::move(work)] {
        // Locked when the work runs, not when it is queued, because the adapter may be destroyed
        // in between. The lock keeps only the holder alive, not the adapter, so the adapter has to
        // be destroyed on the thread that runs this work.
        if (auto self = weak.lock()) work(**self);
    });
}

// --- start-up ---

void AdMobAdAdapter::Init(gma::AdPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd) {
    // A call during or after start-up changes nothing. A blocked network leaves the state at
    // NotInitialized, so a later Init asks again.
    if (initializationState_ != InitState::NotInitialized || AdBlockHelper::IsAdTypeBlocked("admob", "all")) return;
    _bannerViewPosition = bannerViewPosition;
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    // Set before the SDK is called, so a second Init that comes while the answer is outstanding is
    // turned away.
    initializationState_ = InitState::Initializing;
    // Init can pass here again after a failed start; the flag keeps the handler from being added
    // twice, which would rebuild the ads twice for each change.
    if (!_doNotSellSubscribed) {
        std::weak_ptr<AdMobAdAdapter*> weak = life_;
        doNotSellHandler_ = ZelvoGdprManager::DoNotSellChanged.Add([weak](bool doNotSell) {
            if (auto self = weak.lock()) (*self)->OnDoNotSellChanged(doNotSell);
        });
        _doNotSellSubscribed = true;
    }
    try {
        gma::MobileAds::SetiOSAppPauseOnBackground(true);
        gma::MobileAds::SetRequestConfiguration({gma::RequestConfiguration::TagForChildDirectedTreatment::Unspecified});
        // A return without an exception does not yet mean success: the state stays at Initializing
        // until the posted work calls OnSdkStarted.
        gma::MobileAds::Initialize([life = Life()] { PostTo(life, [](AdMobAdAdapter& a) { a.OnSdkStarted(); }); });
    } catch (const std::exception& e) {
        ZelvoLoggingCollector::LogSdkInitFailure(QaSdk, e.what());
        ZelvoLogger::LogError(std::string("[ZelvoSdkCheck] AdMobMediationManager.Init() failed: ") + e.what());
        // Back to the first state, so that Init may be tried again.
        initializationState_ = InitState::NotInitialized;
    }
}

void AdMobAdAdapter::OnSdkStarted() {
    // The state changes before the event is raised, because a subscriber may call straight back to
    // show an ad and would otherwise be refused.
    initializationState_ = InitState::Initialized;
    ZelvoLoggingCollector::LogSdkInitSuccess(QaSdk);
    Initialized.Invoke();
    RequestBanner(_bannerViewPosition);
    StagedLoading(life_);
}

engine::Task<> AdMobAdAdapter::StagedLoading(std::weak_ptr<AdMobAdAdapter*> life) {
    // The weak pointer is a by-value parameter, so the coroutine owns it across the waits, and it
    // is locked afresh after each one. The waits add up: the interstitial preload starts after
    // 3000 and the rewarded one after 3000 + 2000 = 5000, in the units of Delay.
    co_await engine::Delay(3000);
    if (auto self = life.lock()) (*self)->PreloadInterstitialAd();
    else co_return;
    co_await engine::Delay(2000);
    if (auto self = life.lock()) (*self)->PreloadRewardedAd();
}

// --- preloading ---

std::optional<gma::PreloadConfiguration> AdMobAdAdapter::GetPreloadConfiguration(bool rewarded, const std::string& adUnitId,
                                                                                  bool allowed, int bufferSize) const {
    // An empty result means that the format is not to be preloaded, be it blocked, without a unit
    // id or switched off by the caller. The preload methods store it, and the ready checks and
    // show methods then treat the format as unavailable.
    if (AdBlockHelper::IsAdTypeBlocked("admob", rewarded ? "rewarded" : "inter")) return std::nullopt;
    const char* format = rewarded ? "Rewarded" : "Interstitial";
    if (adUnitId.empty()) {
        engine::Log::InfoF("{} --> {}()  Ad format: {} --> AdMobAdUnitId is : {}!", "AdMobAdAdapter", "GetPreloadConfiguration", format,
                           adUnitId);
        return std::nullopt;
    }
    if (!allowed) {
        engine::Log::InfoF("{} --> {}()  Ad format: {} --> initializeAdFlag is : {}", "AdMobAdAdapter", "GetPreloadConfiguration",
                           format, "False");
        return std::nullopt;
    }
    return gma::PreloadConfiguration{adUnitId, AdMobAdRequests::Create(), bufferSize};
}

gma::PreloadCallbacks AdMobAdAdapter::PreloadCallbacksFor(bool rewarded) {
    // The two names differ on purpose: kind is the wording of the log lines, adType the value
    // given to the collector. The handlers capture both by value, since they run long after this
    // method has returned.
    const std::string kind = rewarded ? "Rewarded " : "Interstitial ";
    const std::string adType = rewarded ? "rewarded" : "interstitial";
    gma::PreloadCallbacks callbacks;
    callbacks.OnAdPreloaded = [life = Life(), kind, adType, rewarded](const std::string& id, const gma::ResponseInfo& info) {
        PostTo(life, [kind, adType, rewarded, id, info](AdMobAdAdapter& a) {
            Log("Preload ad is available. - " + kind + Shown(id));
            ZelvoLoggingCollector::LogAdMobAdLoaded(QaMediation, adType, id, info);
            // Only the rewarded format announces a loaded ad to subscribers; an interstitial is
            // just logged.
            if (rewarded) a.RewardedAdLoaded.Invoke();
        });
    };
    callbacks.OnAdFailedToPreload = [life = Life(), kind, adType, rewarded](const std::string& id, const gma::AdError& error) {
        PostTo(life, [kind, adType, rewarded, id, error](AdMobAdAdapter&) {
            ZelvoLoggingCollector::LogAdMobAdLoadFailed(QaMediation, adType, id, error);
            if (rewarded) Log("Ad failed to preload. - Rewarded " + Shown(id));
        });
    };
    // Exhaustion is only logged here; no new preload is started from this handler.
    callbacks.OnAdsExhausted = [life = Life(), kind](const std::string& id) {
        PostTo(life, [kind, id](AdMobAdAdapter&) { Log("Preload ad is exhausted. - " + kind + Shown(id)); });
    };
    return callbacks;
}

void AdMobAdAdapter::PreloadInterstitialAd() {
    const std::string unit = InterstitialAdUnitId();
    // The stored configuration is replaced at each call, also by an empty one, so a format that
    // has since been blocked or has lost its unit id stops being reported as ready.
    _preloadConfigInterstitial = GetPreloadConfiguration(false, unit, _initializeInterstitialAd, InterstitialBufferSize);
    if (_preloadConfigInterstitial) gma::InterstitialAdPreloader::Start(unit, *_preloadConfigInterstitial, PreloadCallbacksFor(false));
}

void AdMobAdAdapter::PreloadRewardedAd() {
    const std::string unit = RewardedAdUnitId();
    // Init has no switch for the rewarded format, so the flag is fixed at true and only the block
    // list or an empty unit id can hold it back.
    _preloadConfigRewarded = GetPreloadConfiguration(true, unit, true, RewardedBufferSize);
    if (_preloadConfigRewarded) gma::RewardedAdPreloader::Start(unit, *_preloadConfigRewarded, PreloadCallbacksFor(true));
}

bool AdMobAdAdapter::IsInterstitialReady() const {
    const std::string unit = InterstitialAdUnitId();
    // The stored configuration is asked for as well as the SDK, so a format that was refused at
    // preload time is not offered.
    return !unit.empty() && _preloadConfigInterstitial && gma::InterstitialAdPreloader::IsAdAvailable(unit);
}

bool AdMobAdAdapter::IsRewardedReady() const {
    const std::string unit = RewardedAdUnitId();
    return !unit.empty() && _preloadConfigRewarded && gma::RewardedAdPreloader::IsAdAvailable(unit);
}

// --- interstitial ---

void AdMobAdAdapter::PollAndShowInterstitialAd(std::function<void(bool)> onComplete) {
    // Refers to the parameter itself, so it may be used only until onComplete is moved into the
    // member below; after that the answer goes through FinishInterstitial.
    auto answer = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    // Asked again at show time, because the block list may have arrived only after the preload
    // began.
    if (AdBlockHelper::IsAdTypeBlocked("admob", "inter")) return answer(false);
    if (initializationState_ != InitState::Initialized) {
        Log(fmt::format("{}() --> {}!", "PollAndShowInterstitialAd", AbstractAdMediation::InitStateName(initializationState_)));
        return answer(false);
    }
    const std::string unit = InterstitialAdUnitId();
    if (unit.empty()) {
        Log("PollAndShowInterstitialAd() --> AdMobInterstitialAdUnitId is : " + unit + "!");
        return answer(false);
    }
    if (_interstitialAdCallback) {
        // One interstitial at a time: the pending caller keeps its answer.
        Warn("PollAndShowInterstitialAd() --> an interstitial is still showing, refused.");
        return answer(false);
    }
    if (!_preloadConfigInterstitial || !gma::InterstitialAdPreloader::IsAdAvailable(unit)) {
        Warn("preloaded interstitial ad is unavailable.");
        return answer(false);
    }
    // The previous ad is released only once a new one is reported available, so a refusal above
    // leaves it untouched.
    if (currentInterstitialAd) currentInterstitialAd->Destroy();
    currentInterstitialAd = gma::InterstitialAdPreloader::DequeueAd(_preloadConfigInterstitial->AdUnitId);
    // The dequeue can come back empty despite the check above. The callback has not been stored
    // yet, so the caller is answered directly and the next show is not refused.
    if (!currentInterstitialAd) return answer(false);
    // The callback and the handlers must be in place before Show, or a failure reported at once
    // would find nobody to answer.
    _interstitialAdCallback = std::move(onComplete);
    AttachInterstitialCallbacks();
    currentInterstitialAd->Show();
}

void AdMobAdAdapter::AttachInterstitialCallbacks() {
    gma::InterstitialAd& ad = *currentInterstitialAd;
    // The handlers are stored in the ad itself, so a strong pointer captured in them would form a
    // cycle and keep the ad alive. If the ad is gone when the posted work runs, only the response
    // info is missing from the record.
    std::weak_ptr<gma::InterstitialAd> weakAd = currentInterstitialAd;
    ad.OnAdFullScreenContentOpened = [life = Life(), weakAd] {
        PostTo(life, [weakAd](AdMobAdAdapter& a) {
            auto held = weakAd.lock();
            ZelvoLoggingCollector::LogAdMobAdShown(QaMediation, "interstitial", a.InterstitialAdUnitId(),
                                                   held ? std::optional(held->GetResponseInfo()) : std::nullopt);
        });
    };
    ad.OnAdFullScreenContentClosed = [life = Life()] {
        PostTo(life, [](AdMobAdAdapter& a) {
            Log("Interstitial ad full screen content closed.");
            // The caller hears true when the ad closes, not when it opens, so it stays pending
            // while the ad is on screen.
            a.FinishInterstitial(true);
        });
    };
    ad.OnAdFullScreenContentFailed = [life = Life()](const gma::AdError& error) {
        PostTo(life, [error](AdMobAdAdapter& a) {
            ZelvoLoggingCollector::LogAdMobAdShowFailed(QaMediation, "interstitial", a.InterstitialAdUnitId(), error);
            Error("Interstitial ad failed to open full screen content with error : " + error.GetMessage());
            a.FinishInterstitial(false);
        });
    };
    ad.OnAdPaid = [life = Life(), weakAd](const gma::AdValue& value) {
        PostTo(life, [weakAd, value](AdMobAdAdapter& a) {
            auto held = weakAd.lock();
            a.OnPaid("InterstitialAd", "interstitial", a.InterstitialAdUnitId(), value,
                     held ? std::optional(held->GetResponseInfo()) : std::nullopt, a.InterstitialAdPaid);
        });
    };
}

void AdMobAdAdapter::FinishInterstitial(bool shown) {
    // Taken out and cleared before the call, because the callback may ask for the next
    // interstitial, which would be refused while the old one is still stored. The explicit null is
    // needed since a moved-from std::function has an unspecified state. A notice that finds no
    // callback does nothing.
    auto callback = std::move(_interstitialAdCallback);
    _interstitialAdCallback = nullptr;
    if (callback) callback(shown);
}

// --- rewarded ---

void AdMobAdAdapter::PollAndShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    // Each refusal before the show is NotLoaded; FailedToDisplay and Cancelled are left for an ad
    // that was handed to Show. As with the interstitial, this helper must not be used after the
    // callback has been moved away.
    auto answer = [&callback](RewardedAdResult result) {
        if (callback) callback(result);
    };
    if (AdBlockHelper::IsAdTypeBlocked("admob", "rewarded")) return answer(RewardedAdResult::NotLoaded);
    if (initializationState_ != InitState::Initialized) {
        Log(fmt::format("{}() --> {}!", "PollAndShowRewardedAd", AbstractAdMediation::InitStateName(initializationState_)));
        return answer(RewardedAdResult::NotLoaded);
    }
    const std::string unit = RewardedAdUnitId();
    if (unit.empty()) {
        Log("PollAndShowRewardedAd() --> AdMobRewardedAdUnitId is : " + unit + "!");
        return answer(RewardedAdResult::NotLoaded);
    }
    if (_rewardedAdCallback) {
        Warn("PollAndShowRewardedAd() --> a rewarded ad is still showing, refused.");
        return answer(RewardedAdResult::NotLoaded);
    }
    if (!_preloadConfigRewarded || !gma::RewardedAdPreloader::IsAdAvailable(unit)) {
        Warn("preloaded rewarded ad is unavailable.");
        return answer(RewardedAdResult::NotLoaded);
    }
    if (currentRewardedAd) currentRewardedAd->Destroy();
    currentRewardedAd = gma::RewardedAdPreloader::DequeueAd(_preloadConfigRewarded->AdUnitId);
    if (!currentRewardedAd) return answer(RewardedAdResult::NotLoaded);
    _rewardedAdCallback = std::move(callback);
    // Cleared before each show. A flag left from the previous ad would make an unrewarded close
    // look rewarded, and the caller would get no answer.
    _isRewardedAdRewardEarned = false;
    AttachRewardedCallbacks();
    currentRewardedAd->Show([life = Life()](const gma::Reward& reward) {
        PostTo(life, [reward](AdMobAdAdapter& a) {
            Log(fmt::format("Rewarded ad granted a reward: {} {}", reward.Amount, reward.Type));
            a._isRewardedAdRewardEarned = true;
            // The reward answers the caller at once, without waiting for the close; the flag then
            // tells the close handler that no Cancelled is due.
            a.FinishRewarded(RewardedAdResult::Rewarded);
        });
    });
}

void AdMobAdAdapter::AttachRewardedCallbacks() {
    gma::RewardedAd& ad = *currentRewardedAd;
    std::weak_ptr<gma::RewardedAd> weakAd = currentRewardedAd;
    ad.OnAdFullScreenContentOpened = [life = Life(), weakAd] {
        PostTo(life, [weakAd](AdMobAdAdapter& a) {
            auto held = weakAd.lock();
            ZelvoLoggingCollector::LogAdMobAdShown(QaMediation, "rewarded", a.RewardedAdUnitId(),
                                                   held ? std::optional(held->GetResponseInfo()) : std::nullopt);
        });
    };
    ad.OnAdFullScreenContentClosed = [life = Life(), weakAd] {
        PostTo(life, [weakAd](AdMobAdAdapter& a) {
            Log("HandleRewardedAdClosed() called");
            Log("Rewarded Close wait for 1 second...");
            // The pause leaves room for a reward notice that arrives after the close. With a close
            // at 10.0 s and a reward at 10.3 s, the caller gets Rewarded at 10.3 s and the check
            // at 11.0 s finds the flag set; with no reward by then, it answers Cancelled. The
            // adapter may be destroyed during the pause, hence the weak pointer.
            std::weak_ptr<AdMobAdAdapter*> weak = a.life_;
            RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(
                1.0f,
                [weak, weakAd] {
                    auto self = weak.lock();
                    if (!self) return;
                    AdMobAdAdapter& adapter = **self;
                    // A show that began during the wait holds the flag and the callback now; this
                    // ad's own show was answered (a show starts only once the one before is).
                    auto closed = weakAd.lock();
                    if (!closed || closed != adapter.currentRewardedAd) return;
                    Log(std::string("Rewarded ad full screen content closed. : ") + (adapter._isRewardedAdRewardEarned ? "True" : "False"));
                    if (!adapter._isRewardedAdRewardEarned) adapter.FinishRewarded(RewardedAdResult::Cancelled);
                },
                {}, TimeHelper::UnscaledDeltaTimeFunc()));
        });
    };
    ad.OnAdFullScreenContentFailed = [life = Life()](const gma::AdError& error) {
        PostTo(life, [error](AdMobAdAdapter& a) {
            ZelvoLoggingCollector::LogAdMobAdShowFailed(QaMediation, "rewarded", a.RewardedAdUnitId(), error);
            Error("Rewarded ad failed to open full screen content with error : " + error.GetMessage());
            // A failed show is answered at once, without the pause that follows a close.
            a.FinishRewarded(RewardedAdResult::FailedToDisplay);
        });
    };
    ad.OnAdPaid = [life = Life(), weakAd](const gma::AdValue& value) {
        PostTo(life, [weakAd, value](AdMobAdAdapter& a) {
            auto held = weakAd.lock();
            a.OnPaid("RewardedAd", "rewarded", a.RewardedAdUnitId(), value,
                     held ? std::optional(held->GetResponseInfo()) : std::nullopt, a.RewardedAdPaid);
        });
    };
}

void AdMobAdAdapter::FinishRewarded(RewardedAdResult result) {
    // Cleared before the call for the same reason as in FinishInterstitial: the callback may start
    // the next rewarded ad from inside. A result that arrives when no caller is pending is
    // dropped.
    auto callback = std::move(_rewardedAdCallback);
    _rewardedAdCallback = nullptr;
    if (callback) callback(result);
}

// --- revenue ---

void AdMobAdAdapter::OnPaid(std::string_view format, std::string_view adType, const std::string& unitId, const gma::AdValue& value,
                            const std::optional<gma::ResponseInfo>& info, PaidEvent& event) {
    // Any format other than the two named here gets the rewarded wording, so a new format needs
    // its own branch. The text is picked at run time, and fmt accepts such a format string only
    // through fmt::runtime.
    const char* line = format == "BannerAd" ? "Banner view paid {} {}." : format == "InterstitialAd" ? "Interstitial ad paid {} {}." : "Rewarded ad paid {} {}.";
    engine::Log::Info(fmt::format(fmt::runtime(line), value.Value, value.CurrencyCode));
    event.Invoke(std::string(format), unitId, value);
    ZelvoLoggingCollector::LogAdMobAdRevenue(QaMediation, adType, unitId, value, info);
}

// --- banner ---

void AdMobAdAdapter::RequestBanner(gma::AdPosition position) {
    // Checked here because both the first request after start-up and the requests that banner_
    // makes through its hook pass this point.
    if (AdBlockHelper::IsAdTypeBlocked("admob", "banner")) return;
    banner_.Request(position, _initializeBannerView);
}

bool AdMobAdAdapter::TryShowBannerView() { return banner_.TryShow(initializationState_); }

void AdMobAdAdapter::HideBannerView() {
    if (banner_.Hide()) Log("--> HideBannerView...");
}

void AdMobAdAdapter::DestroyBannerView() {
    // The failure count is kept: the next first-load failure goes on with the delay sequence.
    if (!banner_.Destroy()) return;
    // Raised only when banner_ reports that it destroyed something, so a repeated call stays
    // silent.
    BannerAdDestroyed.Invoke();
    Log("--> DestroyBannerView...");
}

// --- do-not-sell ---

void AdMobAdAdapter::OnDoNotSellChanged(bool) {
    // Until the SDK has started no preload has been made, so there is nothing to rebuild.
    if (initializationState_ != InitState::Initialized) return;
    if (banner_.HasView()) {
        // Read before the destroy and put back before the new request, so a banner that was on
        // screen comes back visible and a hidden one stays hidden.
        const bool visible = banner_.Visible();
        DestroyBannerView();
        banner_.SetVisible(visible);
        RequestBanner(_bannerViewPosition);
    }
    // An empty configuration means that the staged loading has not come this far or that the
    // format was refused, and then no rebuild is made. Otherwise the buffered ads are dropped
    // first, and the new preload makes a fresh request.
    if (_preloadConfigInterstitial) {
        gma::InterstitialAdPreloader::Destroy(InterstitialAdUnitId());
        PreloadInterstitialAd();
    }
    // Only the preload buffer is renewed; an ad already taken out for showing is left alone, so a
    // running show still reaches its answer.
    if (_preloadConfigRewarded) {
        gma::RewardedAdPreloader::Destroy(RewardedAdUnitId());
        PreloadRewardedAd();
    }
}

}  // namespace kit
