#pragma once
// What the mediations need of the AdMob backfill adapter, the second network behind MAX or behind
// the preloading AdMob adapter: an AdMob banner, interstitials and rewarded ads one at a time,
// with their own retries. The backfill registers its maker here; without one the AdMob-only
// mediation serves from the preloading adapter alone.
#include <functional>
#include <memory>
#include <string>

#include "kit/ads/AbstractAdMediation.h"
#include "kit/core/KitEvent.h"
#include "platform/gma/AdPosition.h"
#include "platform/gma/AdValue.h"

namespace kit {

class IAdMobBackfillAdapter {
public:
    using PaidEvent = KitEvent<const std::string&, const std::string&, const platform::gma::AdValue&>;
    using Maker = std::function<std::unique_ptr<IAdMobBackfillAdapter>()>;

    virtual ~IAdMobBackfillAdapter() = default;

    KitEvent<> Initialized, BannerViewLoaded, BannerViewLoadFailed, BannerViewShown, BannerViewClicked, RewardedAdLoaded;
    PaidEvent BannerViewAdPaid, InterstitialAdPaid, RewardedAdPaid;

    // The full start, which also starts the Google Mobile Ads SDK.
    virtual void Init(platform::gma::AdPosition, bool, bool) {}
    // The start that leaves the SDK to the preloading adapter; loads no banners.
    virtual void InitWithoutMobileAdsInitialization(platform::gma::AdPosition bannerViewPosition, bool initializeBannerView,
                                                    bool initializeInterstitialAd) = 0;
    virtual AbstractAdMediation::InitState InitializationState() const { return AbstractAdMediation::InitState::NotInitialized; }
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowInterstitial(std::function<void(bool)> onComplete) = 0;
    virtual void ShowRewardedAd(std::function<void(AbstractAdMediation::RewardedAdResult)> callback) = 0;
    virtual bool TryShowBannerView() { return false; }
    virtual void HideBannerView() {}
    virtual void DestroyBannerView() {}
    virtual bool IsBannerViewVisible() const { return false; }

    static void RegisterMaker(Maker maker) { MakerSlot() = std::move(maker); }
    static std::unique_ptr<IAdMobBackfillAdapter> Make() { return MakerSlot() ? MakerSlot()() : nullptr; }
    static Maker& MakerSlot() {
        static Maker maker;
        return maker;
    }
};

}  // namespace kit
