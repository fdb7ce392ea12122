#pragma once
// Drives the MAX SDK for the MAX-first mediation: starts it with the player's consent flags, sets
// up the banner, the interstitial and the rewarded ad unit one after another, loads each
// full-screen format again after every show and every failed load (2, 4, 8, 16, 32 s, then 32 s
// of real time), answers every show once, and turns the SDK's notices into its own events.
// Main thread; the SDK's start and revenue notices are moved there first.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/MaxAdAdapterOptions.h"
#include "kit/core/KitEvent.h"
#include "platform/max/MaxAdInfo.h"
#include "platform/max/MaxErrorInfo.h"
#include "platform/max/MaxSdk.h"

namespace kit {

class MaxAdAdapter {
public:
    using InitState = AbstractAdMediation::InitState;
    using LoadState = AbstractAdMediation::LoadState;
    using RewardedAdResult = AbstractAdMediation::RewardedAdResult;
    using AdInfo = platform::max::MaxAdInfo;
    using ErrorInfo = platform::max::MaxErrorInfo;

    static constexpr const char* BidFloorExtraParameterKey = "jC7Fp";
    static constexpr const char* DisableAutoRetriesExtraParameterKey = "disable_auto_retries";
    static constexpr int MaxRetryExponent = 5;

    explicit MaxAdAdapter(std::optional<MaxAdAdapterOptions> options = std::nullopt);
    virtual ~MaxAdAdapter();
    MaxAdAdapter(const MaxAdAdapter&) = delete;
    MaxAdAdapter& operator=(const MaxAdAdapter&) = delete;

    KitEvent<> Initialized, BannerAdInitialized, BannerAdLoaded, BannerAdLoadFailed, BannerAdShown, BannerAdDestroyed,
        BannerAdClicked, InterstitialAdLoaded, InterstitialAdLoadFailed, InterstitialAdFailedToDisplay,
        InterstitialAdDismissed, RewardedAdLoaded, RewardedAdLoadFailed, RewardedAdFailedToDisplay, RewardedAdDismissed;
    KitEvent<const std::string&, const AdInfo&> AdRevenuePaid;

    std::string BannerAdUnitId() const;
    std::string InterstitialAdUnitId() const;
    std::string RewardedAdUnitId() const;
    std::string BannerAdUnitIdForAmazon() const { return BannerAdUnitId(); }
    std::string RewardedAdUnitIdForAmazon() const { return RewardedAdUnitId(); }
    virtual std::string InterstitialAdUnitIdForAmazon() const { return InterstitialAdUnitId(); }
    virtual bool IsAmazonSupported() const { return true; }
    virtual std::string Name() const { return "MaxAdAdapter"; }
    // The QA ad type of a revenue record for the unit; none lets the record take it from the format.
    virtual std::optional<std::string> RevenueLogAdType(const std::string&) const { return std::nullopt; }

    virtual void Init(platform::max::MaxSdk::BannerPosition bannerPosition, bool initializeBannerView,
                      bool initializeInterstitialAd, std::optional<engine::Color> bannerBackgroundColor,
                      std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell);

    virtual void LoadInterstitial();
    virtual bool IsInterstitialReady() const;
    virtual void ShowInterstitial(std::function<void(bool)> onComplete);
    virtual void LoadRewardedAd();
    virtual bool IsRewardedReady() const;
    virtual void ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback);

    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadBanner();
    void SetBannerLoadedButNotShown(bool value) { isBannerLoadedButNotShown_ = value; }
    void SetInterstitialBidFloor(double bidFloor);
    void SetRewardedBidFloor(double bidFloor);
    void ShowMediationDebugger();

    bool IsBannerAdVisible() const { return isBannerAdVisible_; }
    bool IsBannerLoadedButNotShown() const { return isBannerLoadedButNotShown_; }
    bool IsBannerLoading() const { return isBannerLoading_; }
    InitState InitializationState() const { return initializationState_; }
    LoadState InterstitialLoadState() const { return interstitialLoadState_; }
    LoadState RewardedLoadState() const { return rewardedLoadState_; }

    // The delay of the retry after `attempt` failed loads in a row.
    static float RetryDelaySeconds(int attempt);

protected:
    virtual void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    virtual void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    virtual void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);

    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    InitState initializationState_ = InitState::NotInitialized;
    InitState bannerInitializationState_ = InitState::NotInitialized;
    InitState interstitialInitializationState_ = InitState::NotInitialized;
    InitState rewardedInitializationState_ = InitState::NotInitialized;
    LoadState interstitialLoadState_ = LoadState::NotLoaded;
    LoadState rewardedLoadState_ = LoadState::NotLoaded;
    std::function<void(bool)> interstitialShown_;
    std::function<void(RewardedAdResult)> rewardedAdCallback_;
    std::function<void(bool)> audioMuteStateSetter_;
    MaxAdAdapterOptions options_;
    bool initializeBannerView_ = false;
    bool initializeInterstitialAd_ = false;
    bool isRewarded_ = false;

    // The start every variant shares: refused (false) once started or while AppLovin is blocked;
    // keeps the banner's set-up and the mute setter, and runs `onSdkInitialized` on the main thread
    // when the SDK announces its start, which it may do on any thread.
    bool BeginInit(platform::max::MaxSdk::BannerPosition bannerPosition, bool initializeBannerView,
                   std::optional<engine::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
                   std::function<void()> onSdkInitialized);
    void Mute(bool muted);
    void ApplyConsent();
    void OnRevenuePaid(const std::string& adUnitId, const AdInfo& adInfo);
    // Sets the SDK's do-not-sell flag and writes its check-list line.
    static void SetDoNotSellFlag(bool value);
    template <class Notice, class Handler>
    void Subscribe(Notice& notice, Handler handler, std::vector<std::function<void()>>& into) {
        const int handle = notice.Add(std::move(handler));
        into.push_back([&notice, handle] { notice.Remove(handle); });
    }

    platform::max::MaxSdk::BannerPosition bannerPosition_ = platform::max::MaxSdk::BannerPosition::BottomCenter;
    std::optional<engine::Color> bannerBackgroundColor_;
    std::vector<std::function<void()>> otherUnsubscribe_;
    // Delayed work and SDK notices check it: nothing runs on a destroyed adapter.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    engine::Routine SetUpSequence();
    void OnSdkInitialized();
    void ScheduleRetry(int& attempt, std::function<void()> retry);
    void SubscribeBanner();
    void UnsubscribeBanner();
    static std::string Trimmed(std::string id);

    bool isBannerAdVisible_ = false;
    bool isBannerLoadedButNotShown_ = false;
    bool isBannerLoading_ = false;
    bool isBannerAdLoaded_ = false;
    int retryAttemptBanner_ = 0, retryAttemptInterstitial_ = 0, retryAttemptRewarded_ = 0;
    std::vector<std::function<void()>> bannerUnsubscribe_;
};

}  // namespace kit
