/*
 * Declares one adapter for three ad formats: the banner lives in its own helper object, while each
 * full-screen format has a preload configuration, a current ad and one slot for the waiting
 * caller's callback. Init takes the banner position and the switches for banner and interstitial;
 * listeners follow progress through the public events. Work coming back from the SDK reaches the
 * adapter through a weak handle to life_, so answers may still be outstanding when the object goes
 * away.
 */
#pragma once
// The first network of the AdMob-only mediation: starts the Google Mobile Ads SDK, keeps an AdMob
// banner, and keeps interstitial and rewarded ads ready through the SDK's preloading service
// (buffers of 2 and 3 that refill themselves). Every SDK callback is posted to the main thread;
// all state is touched there. A show callback is answered at most once.
#include <functional>
#include <memory>
#include <string>

#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdMobBanner.h"
#include "kit/core/KitEvent.h"
#include "platform/gma/AdPosition.h"
#include "platform/gma/AdPreloader.h"

namespace kit {

class AdMobAdAdapter {
public:
    using InitState = AbstractAdMediation::InitState;
    using RewardedAdResult = AbstractAdMediation::RewardedAdResult;
    using PaidEvent = KitEvent<const std::string&, const std::string&, const platform::gma::AdValue&>;

    static constexpr std::string_view QaMediation = "admob-mediation";
    static constexpr std::string_view QaSdk = "admob";
    static constexpr int InterstitialBufferSize = 2;
    static constexpr int RewardedBufferSize = 3;

    AdMobAdAdapter();
    ~AdMobAdAdapter();
    // A copy would break the identity behind life_, which stands for one particular adapter;
    // declaring these also rules out implicit moves.
    AdMobAdAdapter(const AdMobAdAdapter&) = delete;
    AdMobAdAdapter& operator=(const AdMobAdAdapter&) = delete;

    KitEvent<> Initialized, BannerAdInitialized, BannerViewLoaded, BannerViewLoadFailed, BannerViewShown, BannerViewClicked,
        BannerAdDestroyed;
    PaidEvent BannerViewAdPaid, InterstitialAdPaid;
    KitEvent<> RewardedAdLoaded;
    PaidEvent RewardedAdPaid;

    void Init(platform::gma::AdPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd);
    InitState InitializationState() const { return initializationState_; }
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    // The callback is taken by value because the answer can come after this call returns, so
    // whatever it captures must stay valid until then. The rewarded twin below reports an enum
    // instead of a bool.
    void PollAndShowInterstitialAd(std::function<void(bool)> onComplete);
    void PollAndShowRewardedAd(std::function<void(RewardedAdResult)> callback);
    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();
    bool IsBannerViewVisible() const { return banner_.Visible(); }
    void OnDoNotSellChanged(bool doNotSell);

    std::string BannerAdUnitId() const;
    std::string InterstitialAdUnitId() const;
    std::string RewardedAdUnitId() const;

private:
    using Work = std::function<void(AdMobAdAdapter&)>;
    // SDK callbacks hold the adapter weakly: an answer after it is gone is dropped.
    static void PostTo(std::weak_ptr<AdMobAdAdapter*> life, Work work);
    // Reaching the adapter from this handle takes a lock and then two dereferences, since the
    // shared object is a pointer cell.
    std::weak_ptr<AdMobAdAdapter*> Life() const { return life_; }
    static engine::Task<> StagedLoading(std::weak_ptr<AdMobAdAdapter*> life);
    void OnSdkStarted();

    std::optional<platform::gma::PreloadConfiguration> GetPreloadConfiguration(bool rewarded, const std::string& adUnitId,
                                                                               bool allowed, int bufferSize) const;
    void PreloadInterstitialAd();
    void PreloadRewardedAd();
    platform::gma::PreloadCallbacks PreloadCallbacksFor(bool rewarded);

    void RequestBanner(platform::gma::AdPosition position);
    // One routine serves several formats: the caller passes the matching PaidEvent by reference,
    // and info is empty when no response details are at hand.
    void OnPaid(std::string_view format, std::string_view adType, const std::string& unitId, const platform::gma::AdValue& value,
                const std::optional<platform::gma::ResponseInfo>& info, PaidEvent& event);

    void AttachInterstitialCallbacks();
    void AttachRewardedCallbacks();
    void FinishInterstitial(bool shown);
    void FinishRewarded(RewardedAdResult result);

    // Owns only a heap cell for a pointer to the adapter. Locking a weak handle keeps that cell
    // alive, not the adapter, so destruction must stay on the thread that runs the posted work.
    std::shared_ptr<AdMobAdAdapter*> life_;
    std::optional<platform::gma::PreloadConfiguration> _preloadConfigInterstitial;
    std::optional<platform::gma::PreloadConfiguration> _preloadConfigRewarded;
    std::function<void(RewardedAdResult)> _rewardedAdCallback;
    bool _isRewardedAdRewardEarned = false;
    std::shared_ptr<platform::gma::InterstitialAd> currentInterstitialAd;
    std::shared_ptr<platform::gma::RewardedAd> currentRewardedAd;
    std::function<void(bool)> _interstitialAdCallback;
    AdMobBanner banner_;
    InitState initializationState_ = InitState::NotInitialized;
    platform::gma::AdPosition _bannerViewPosition = platform::gma::AdPosition::Bottom;
    bool _initializeBannerView = false;
    bool _initializeInterstitialAd = false;
    bool _doNotSellSubscribed = false;
    int doNotSellHandler_ = 0;
};

}  // namespace kit
