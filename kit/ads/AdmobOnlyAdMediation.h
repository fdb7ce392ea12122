#pragma once
// The mediation that serves every format from Google AdMob alone: the preloading AdMob adapter
// first, and the AdMob backfill (started once the first has reported its start) for
// interstitials and rewarded ads. It owns the interstitial gate: the game's rules and a cooldown
// from the last interstitial shown, on real time since the app started. Main thread.
#include <memory>

#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdMobAdAdapter.h"
#include "kit/ads/IAdMobBackfillAdapter.h"
#include "kit/ads/InterstitialGate.h"

namespace kit {

class AdmobOnlyAdMediation : public AbstractAdMediation {
public:
    static AdmobOnlyAdMediation& Instance();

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
    std::string Name() const override { return "AdmobOnlyAdMediation"; }

    // Seconds of real time since the app started; tests put their own clock here.
    static inline std::function<double()> RealtimeClock;

    AdMobAdAdapter* PreloadAdapter() { return preload_.get(); }
    IAdMobBackfillAdapter* BackfillAdapter() { return backfill_.get(); }

    static void ResetForTests();

private:
    friend class AbstractAdMediation;  // makes the instance
    AdmobOnlyAdMediation();
    bool CanUseAdMobPreload() const;
    bool CanUseAdMobBackfill() const;
    bool IsInterstitialLoaded() const;
    bool LoadInterstitials() const;
    void OnPreloadInitialized();
    void OnAdMobPaid(const platform::gma::AdValue& value);

    std::unique_ptr<AdMobAdAdapter> preload_;
    std::unique_ptr<IAdMobBackfillAdapter> backfill_;
    InterstitialGate gate_;
};

}  // namespace kit
