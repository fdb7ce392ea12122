#pragma once
// Amazon bids for the MAX ad units: once MAX has started, starts the APS SDK, asks one bid each
// for the rewarded video, the banner and the video interstitial, and hands each answer (the bid
// or the error) to the matching MAX ad unit as a local extra, where MAX's Amazon integration
// takes it into its auctions. Main thread.
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/aps/APSAdRequest.h"

namespace kit {

class MaxAdAdapter;

class AmazonAdAdapter {
public:
    static constexpr const char* AmazonAdResponseKey = "amazon_ad_response";
    static constexpr const char* AmazonAdErrorKey = "amazon_ad_error";

    explicit AmazonAdAdapter(MaxAdAdapter& maxAdAdapter) : maxAdAdapter_(maxAdAdapter) {}

    // True once the APS SDK was started and the bids were asked.
    engine::Task<bool> Init(bool initializeBannerView, bool initializeInterstitial);
    void RequestBanner();
    void RequestVideoInterstitial();
    void RequestRewardedVideo();

    static void LogBidRequested(const std::string& format, const std::string& adUnitId);
    static void LogBidResult(const std::string& format, const std::string& adUnitId, const platform::aps::APSError* error);
    static std::string ErrorCodeName(const platform::aps::APSError& error);

private:
    MaxAdAdapter& maxAdAdapter_;
    std::shared_ptr<platform::aps::APSAdRequest> bannerAdRequest_, videoInterstitialAdRequest_, rewardedVideoAdRequest_;
};

}  // namespace kit
