#pragma once
// AdMob as the second network of a mediation: keeps an AdMob banner, one interstitial and one
// rewarded ad per configured rewarded ad unit loaded, reloads them itself (banner and rewarded
// after 2..64 s, the interstitial after 2..32 s of real time), shows them on request and reports
// every load, show, failure and paid event. Every SDK callback is posted to the main thread; all
// state is touched there. A show is answered at most once; a second show while one is pending
// is refused, so the pending caller keeps its answer.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "kit/ads/AdMobBanner.h"
#include "kit/ads/IAdMobBackfillAdapter.h"
#include "platform/gma/InterstitialAd.h"
#include "platform/gma/RewardedAd.h"

namespace kit {

class AdMobBackfillAdAdapter : public IAdMobBackfillAdapter {
public:
    using InitState = AbstractAdMediation::InitState;
    using LoadState = AbstractAdMediation::LoadState;
    using RewardedAdResult = AbstractAdMediation::RewardedAdResult;

    static constexpr std::string_view QaMediation = "admob-backfill";
    static constexpr std::string_view QaSdk = "admob_backfill";
    static constexpr int InterstitialMaxRetryExponent = 5;
    static constexpr int RewardedMaxRetryExponent = 6;
    static constexpr int InterstitialDelayMs = 8000;
    static constexpr int RewardedDelayMs = 10000;

    AdMobBackfillAdAdapter();
    ~AdMobBackfillAdAdapter() override;
    AdMobBackfillAdAdapter(const AdMobBackfillAdAdapter&) = delete;
    AdMobBackfillAdAdapter& operator=(const AdMobBackfillAdAdapter&) = delete;

    KitEvent<> BannerAdInitialized, BannerAdDestroyed;

    void Init(platform::gma::AdPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd) override;
    void InitWithoutMobileAdsInitialization(platform::gma::AdPosition bannerViewPosition, bool initializeBannerView,
                                            bool initializeInterstitialAd) override;
    InitState InitializationState() const override { return initializationState_; }
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void ShowInterstitial(std::function<void(bool)> onComplete) override;
    void ShowRewardedAd(std::function<void(RewardedAdResult)> callback) override;
    bool TryShowBannerView() override;
    void HideBannerView() override;
    void DestroyBannerView() override;
    bool IsBannerViewVisible() const override { return banner_.Visible(); }

    std::string BannerAdUnitId() const;
    std::string InterstitialAdUnitId() const;
    // The settings' backfill rewarded ids with repeats dropped; none (empty) while unset.
    std::vector<std::string> RewardedAdUnitIds();
    size_t RewardedElementCount() const { return rewardedAdElements_.size(); }
    LoadState InterstitialLoadState() const { return interstitialLoadState_; }
    LoadState RewardedLoadState(size_t element) const { return rewardedAdElements_.at(element).loadState; }
    void OnDoNotSellChanged(bool doNotSell);

protected:
    // Where the two variants differ: what a paid event reports, and the notices at the end of a
    // full-screen ad (none here).
    virtual void ReportPaid(std::string_view format, std::string_view adType, const std::string& unitId,
                            const platform::gma::AdValue& value, const std::optional<platform::gma::ResponseInfo>& info);
    virtual void OnInterstitialClosedReported() {}
    virtual void OnInterstitialFailedReported() {}
    virtual void OnRewardedClosedReported() {}
    virtual void OnRewardedFailedReported() {}

private:
    struct RewardedAdElement {
        std::string rewardedAdUnitId;
        int rewardedIndex = 0;
        std::shared_ptr<platform::gma::RewardedAd> rewardedAd{};
        std::function<void(RewardedAdResult)> rewardedAdCallback{};
        int retryAttemptRewardedAd = 0;
        bool isRewardedAdRewardEarned = false;
        LoadState loadState = LoadState::NotLoaded;
        bool IsRewardedAdReady() const { return rewardedAd && rewardedAd->CanShowAd(); }
    };
    using Work = std::function<void(AdMobBackfillAdAdapter&)>;
    // SDK callbacks hold the adapter weakly: an answer after it is gone is dropped.
    static void PostTo(std::weak_ptr<AdMobBackfillAdAdapter*> life, Work work);
    void Start(platform::gma::AdPosition position, bool initializeBannerView, bool initializeInterstitialAd);
    void InitCompleteCallback();
    static engine::Task<> StagedLoading(std::weak_ptr<AdMobBackfillAdAdapter*> life);
    void StartDelayed(float seconds, Work work);

    void RequestBanner(platform::gma::AdPosition position);

    void RequestInterstitialAd();
    void OnInterstitialLoaded(std::shared_ptr<platform::gma::InterstitialAd> ad, std::optional<platform::gma::AdError> error);
    void RetryInterstitial();
    void AttachInterstitialCallbacks();
    void DestroyInterstitialAd();

    void CreateRewardedElements();
    void RequestRewardedAd(size_t element);
    void OnRewardedLoaded(size_t element, std::shared_ptr<platform::gma::RewardedAd> ad, std::optional<platform::gma::AdError> error);
    void RetryRewarded(size_t element);
    void AttachRewardedCallbacks(size_t element);
    void DestroyRewardedAd(RewardedAdElement& element);
    bool ShowRewardedOn(size_t element, std::function<void(RewardedAdResult)>& callback);
    static void Answer(RewardedAdElement& element, RewardedAdResult result);

    std::shared_ptr<AdMobBackfillAdAdapter*> life_;
    std::vector<std::string> tempAdMobRewardedAdUnitIds_;
    bool isAdMobRewardedAdUnitListCreated_ = false;
    LoadState interstitialLoadState_ = LoadState::NotLoaded;
    std::function<void(bool)> interstitialAdCallback_;
    int retryAttemptInterstitialAd_ = 0;
    AdMobBanner banner_;
    std::shared_ptr<platform::gma::InterstitialAd> interstitialAd_;
    InitState initializationState_ = InitState::NotInitialized;
    platform::gma::AdPosition bannerViewPosition_ = platform::gma::AdPosition::Bottom;
    std::vector<RewardedAdElement> rewardedAdElements_;
    bool initializeBannerView_ = false;
    bool doNotSellSubscribed_ = false;
    int doNotSellHandler_ = 0;
    bool initializeInterstitialAd_ = false;
    bool shouldLoadBackFillBannerView_ = true;
};

}  // namespace kit
