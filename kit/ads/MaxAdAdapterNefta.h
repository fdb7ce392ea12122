#pragma once
// The MAX adapter with Nefta bidding: interstitial and rewarded loading go through Nefta's MAX
// wrapper, which may run each format on two MAX ad units (A and B) and pick between them. An
// optimized format keeps no load state and leaves its retries to the wrapper. Banner, revenue,
// consent, the events and the result codes are the plain adapter's. No Amazon bids.
#include <string>

#include "kit/ads/MaxAdAdapter.h"

namespace kit {

class MaxAdAdapterNefta : public MaxAdAdapter {
public:
    explicit MaxAdAdapterNefta(std::optional<MaxAdAdapterOptions> options = std::nullopt) : MaxAdAdapter(options) {}

    bool IsAmazonSupported() const override { return false; }
    std::string Name() const override { return "MaxAdAdapterNefta"; }

    void Init(platform::max::MaxSdk::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<engine::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
              bool cmpDoNotSell) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::function<void(bool)> onComplete) override;
    void LoadRewardedAd() override;
    bool IsRewardedReady() const override;
    void ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback) override;

    std::string InterstitialAdUnitIdA() const { return InterstitialAdUnitId(); }
    std::string RewardedAdUnitIdA() const { return RewardedAdUnitId(); }
    std::string InterstitialAdUnitIdB() const;
    std::string RewardedAdUnitIdB() const;
    std::string NeftaAppId() const;
    bool IsInterstitialOptimized() const { return isInterstitialOptimized_; }
    bool IsRewardedOptimized() const { return isRewardedOptimized_; }

    static void ResetForTests();

protected:
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) override;
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) override;

private:
    void SetUpWrapperOnce(bool interstitialOptimized, bool rewardedOptimized);

    bool isInterstitialOptimized_ = false;
    bool isRewardedOptimized_ = false;
};

}  // namespace kit
