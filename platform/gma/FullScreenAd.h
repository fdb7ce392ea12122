#pragma once
// An interstitial or rewarded ad the stand-in filled: its notices (set by the app before it shows
// the ad; each answer takes the notices set at the show), one show, destroy. The notices come as
// the unit's script says: at once, later on the main thread, or from a worker thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/gma/AdError.h"
#include "platform/gma/AdValue.h"
#include "platform/gma/ResponseInfo.h"

namespace platform::gma {

struct Reward {
    double Amount = 1;
    std::string Type = "reward";
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(std::string kind, std::string adUnitId, ResponseInfo info);
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;

    const std::string& AdUnitId() const { return adUnitId_; }
    ResponseInfo GetResponseInfo() const { return info_; }
    // Not shown yet and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    void Destroy();

protected:
    void ShowWith(std::function<void(const Reward&)> onReward);

private:
    std::string kind_, adUnitId_;
    ResponseInfo info_;
    bool shown_ = false, destroyed_ = false;
};

}  // namespace platform::gma
