#pragma once
// The mediation of every type but AdMob alone: AppLovin MAX first (optionally with Amazon bids)
// for all three formats, the AdMob backfill when MAX is switched off or cannot serve. It owns the
// interstitial gate: the game's rules and a cooldown from the last interstitial shown, on real
// time since the app started. A show asked for while another of its format is still pending is
// refused (answered false at once), so the pending caller keeps its answer. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AmazonAdAdapter.h"
#include "kit/ads/IAdMobBackfillAdapter.h"
#include "kit/ads/InterstitialGate.h"
#include "kit/ads/MaxAdAdapter.h"
#include "platform/gma/AdPosition.h"
#include "platform/max/MaxSdk.h"

namespace kit {

class MaxAdmobAdMediation : public AbstractAdMediation {
public:
    static MaxAdmobAdMediation& Instance();

    KitEvent<> MaxAdInitialized, MaxBannerAdLoadFailed, MaxAdRevenuePaid;

    bool IsInterstitialAdReady() const override;
    bool IsRewardedAdReady() const override;
    void Init(std::shared_ptr<const kit::ZelvoAdSettings> zelvoAdSettings, BannerPosition bannerPosition,
              std::optional<engine::Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
              BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter, BoolGetter shouldShowInterstitialGetter,
              IntGetter interstitialShowIntervalGetter, BoolAction audioMuteStateSetter, bool cmpDoNotSell) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    engine::Task<bool> ShowInterstitialAsync() override;
    void ShowInterstitial(std::function<void(bool)> interstitialCallback) override;
    engine::Task<bool> ShowRewardedAdAsync() override;
    void ShowRewardedAd(std::function<void(bool)> onComplete) override;
    std::optional<std::string> GetInterstitialBlockReason() const override;
    std::optional<bool> IsInterstitialLoadedForQa() const override { return IsInterstitialLoaded(); }
    std::string Name() const override { return "MaxAdmobAdMediation"; }
    // Every network in use has started (a network in use without its adapter has not).
    bool HasInit() const;

    // The MAX ad unit ids that Amazon bids are attached to; empty without a MAX adapter.
    static std::string BannerAdUnitIdForAmazon();
    static std::string InterstitialAdUnitIdForAmazon();
    static std::string RewardedAdUnitIdForAmazon();

    // Seconds of real time since the app started; tests put their own clock here.
    static inline std::function<double()> RealtimeClock;

    static platform::max::MaxSdk::BannerPosition MaxPosition(BannerPosition position);
    MaxAdAdapter* MaxAdapter() { return max_.get(); }
    IAdMobBackfillAdapter* BackfillAdapter() { return backfill_.get(); }
    AmazonAdAdapter* AmazonAdapter() { return amazon_.get(); }

    static void ResetForTests();

private:
    friend class AbstractAdMediation;  // makes the instance
    MaxAdmobAdMediation();
    bool UseMax() const;
    bool UseAdMob() const;
    bool CanUseMax() const;
    bool CanUseAdMob() const;
    bool IsInterstitialLoaded() const;
    bool LoadInterstitials() const;
    void SetUpBackfill(BannerPosition position, bool loadBanners, bool loadInterstitials);
    void SetUpMax(BannerPosition position, bool loadBanners, bool loadInterstitials, std::optional<engine::Color> color,
                  BoolAction audioMute, bool cmpDoNotSell);
    void OnMaxInitialized();
    void OnMaxBannerLoaded();
    void OnAdMobBannerLoaded();
    void ShowBackfillInterstitial(std::function<void(bool)> answer);
    void OnMaxAdRevenuePaid(const std::string& adUnitId, const MaxAdAdapter::AdInfo& adInfo);
    void OnAdMobPaid(const platform::gma::AdValue& value);

    std::unique_ptr<MaxAdAdapter> max_;
    std::unique_ptr<IAdMobBackfillAdapter> backfill_;
    std::unique_ptr<AmazonAdAdapter> amazon_;
    std::optional<engine::Task<bool>> amazonStart_;
    InterstitialGate gate_;
    bool interstitialPending_ = false, rewardedPending_ = false;
    int maxHiddenHandler_ = 0;
};

}  // namespace kit
