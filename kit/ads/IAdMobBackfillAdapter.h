#pragma once
// What the AdMob-only mediation needs of the AdMob backfill adapter, which it starts after the
// preloading adapter: interstitials and rewarded ads one at a time, with their own retries. The
// backfill registers its maker here; without one the mediation serves from the preloading
// adapter alone.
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

    KitEvent<> RewardedAdLoaded;
    PaidEvent InterstitialAdPaid, RewardedAdPaid;

    // The start that leaves the SDK to the preloading adapter; loads no banners.
    virtual void InitWithoutMobileAdsInitialization(platform::gma::AdPosition bannerViewPosition, bool initializeBannerView,
                                                    bool initializeInterstitialAd) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowInterstitial(std::function<void(bool)> onComplete) = 0;
    virtual void ShowRewardedAd(std::function<void(AbstractAdMediation::RewardedAdResult)> callback) = 0;

    static void RegisterMaker(Maker maker) { MakerSlot() = std::move(maker); }
    static std::unique_ptr<IAdMobBackfillAdapter> Make() { return MakerSlot() ? MakerSlot()() : nullptr; }
    static Maker& MakerSlot() {
        static Maker maker;
        return maker;
    }
};

}  // namespace kit
