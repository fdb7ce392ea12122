#pragma once
// The AdMob backfill for a mediation under CloudX: the backfill's behaviour, plus notices of the
// end of every full-screen ad, and paid events that carry only the paid value and send nothing
// to ad-event analytics.
#include "kit/ads/AdMobBackfillAdAdapter.h"

namespace kit {

class AdMobBackfillAdAdapterForCloudX : public AdMobBackfillAdAdapter {
public:
    KitEvent<> InterstitialAdClosed, InterstitialAdFailedToShow, RewardedAdClosed, RewardedAdFailedToShow;
    // These hide the backfill's paid events of the same names, which this variant never raises.
    KitEvent<const platform::gma::AdValue&> BannerViewAdPaid, InterstitialAdPaid, RewardedAdPaid;

protected:
    void ReportPaid(std::string_view format, std::string_view adType, const std::string& unitId, const platform::gma::AdValue& value,
                    const std::optional<platform::gma::ResponseInfo>& info) override;
    void OnInterstitialClosedReported() override { InterstitialAdClosed.Invoke(); }
    void OnInterstitialFailedReported() override { InterstitialAdFailedToShow.Invoke(); }
    void OnRewardedClosedReported() override { RewardedAdClosed.Invoke(); }
    void OnRewardedFailedReported() override { RewardedAdFailedToShow.Invoke(); }
};

}  // namespace kit
