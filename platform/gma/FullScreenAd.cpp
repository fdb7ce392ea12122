/*
 * Turns one show into a timed run of notices: the open and paid ones as scripted, then the reward
 * and the close. ShowWith copies the handlers first, so changing them later does not touch a show
 * under way. A show that fails by script leaves the ad unshown, so it can be tried again.
 */
#include "platform/gma/FullScreenAd.h"

#include "platform/Latency.h"
#include "platform/SdkAnswer.h"
#include "platform/gma/GoogleMobileAds.h"

namespace platform::gma {

FullScreenAd::FullScreenAd(std::string kind, std::string adUnitId, ResponseInfo info)
    : kind_(std::move(kind)), adUnitId_(std::move(adUnitId)), info_(std::move(info)) {}

void FullScreenAd::Destroy() {
    destroyed_ = true;
    GoogleMobileAds::Record("Destroy" + kind_ + " " + adUnitId_);
}

void FullScreenAd::ShowWith(std::function<void(const Reward&)> onReward) {
    GoogleMobileAds::Record("Show" + kind_ + " " + adUnitId_);
    const AdUnitScript script = GoogleMobileAds::Script(adUnitId_);
    auto opened = OnAdFullScreenContentOpened;
    auto closed = OnAdFullScreenContentClosed;
    auto failed = OnAdFullScreenContentFailed;
    auto paid = OnAdPaid;
    if (!CanShowAd() || script.displayFails) {
        // Code 1 answers an ad already shown or destroyed and wins over 3, the scripted failure.
        const AdError error{CanShowAd() ? 3 : 1, CanShowAd() ? "The ad could not be displayed." : "The ad has already been shown."};
        SdkAnswer::Deliver(script.show, [failed, error] {
            if (failed) failed(error);
        });
        return;
    }
    shown_ = true;
    auto self = shared_from_this();
    SdkAnswer::Deliver(script.show, [self, opened, paid, script] {
        if (opened) opened();
        if (paid && script.revenueMicros > 0) paid(AdValue{script.revenueMicros, script.currency, AdValue::PrecisionType::Precise});
    });
    // The closing answer has no delay of its own because the timer below covers it all: a delay of
    // 2 and showSeconds of 1 close at 3 seconds.
    const AnswerScript closing{script.show.mode, 0};
    Latency::After(script.show.delaySeconds + script.showSeconds, [self, closed, onReward, script, closing] {
        SdkAnswer::Deliver(closing, [self, closed, onReward, script] {
            // The reward comes before the close, so a close handler can already tell whether it
            // was earned.
            if (onReward && script.rewardEarned) onReward(Reward{});
            if (closed) closed();
        });
    });
}

}  // namespace platform::gma
