#pragma once
// The MAX adapter with a three-level interstitial waterfall: a pass loads the High ad unit,
// falls back to Medium and then Main, shows the highest level that is ready, and after a pass
// that failed on every level starts again after 2..64 s of real time. Banner, rewarded ads,
// revenue and consent are the plain adapter's. The factory does not build it.
#include <map>
#include <optional>
#include <string>

#include "kit/ads/MaxAdAdapter.h"

namespace kit {

class MaxAdAdapterW3 : public MaxAdAdapter {
public:
    enum class InterstitialAdLevel { Main = 0, Medium = 1, High = 2 };
    struct InterstitialAdElement {
        InterstitialAdLevel AdLevel = InterstitialAdLevel::Main;
        std::string InterstitialAdUnitId;
        LoadState InterstitialLoadState = LoadState::NotLoaded;
    };
    static constexpr int MaxWaterfallRetryExponent = 6;

    explicit MaxAdAdapterW3(std::optional<MaxAdAdapterOptions> options = std::nullopt) : MaxAdAdapter(options) {}

    std::string Name() const override { return "MaxAdAdapterW3"; }
    std::string InterstitialAdUnitIdForAmazon() const override;
    void Init(platform::max::MaxSdk::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<engine::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
              bool cmpDoNotSell) override;
    std::optional<std::string> RevenueLogAdType(const std::string& adUnitId) const override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::function<void(bool)> onComplete) override;

    std::string LevelAdUnitId(InterstitialAdLevel level) const;
    bool IsInterstitialLoadCycleActive() const { return isInterstitialLoadCycleActive_; }

private:
    void OnSdkInitializedW3();
    void InitializeWaterfall();
    void LoadLevel(InterstitialAdLevel level);
    InterstitialAdElement* ElementFor(const std::string& adUnitId);
    std::string LevelAdType(const std::string& adUnitId) const;
    void OnLevelLoaded(const std::string& adUnitId, const AdInfo& adInfo);
    void OnLevelLoadFailed(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void EndShow(bool shown, bool reload);

    std::map<InterstitialAdLevel, InterstitialAdElement> interstitialAdElements_;
    InitState waterfallInitializationState_ = InitState::NotInitialized;
    bool isInterstitialLoadCycleActive_ = false;
    std::function<void(bool)> waterfallShown_;
    int retryAttemptWaterfall_ = 0;
    bool initializeWaterfall_ = false;
};

}  // namespace kit
