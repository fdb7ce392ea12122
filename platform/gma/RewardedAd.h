#pragma once
// A rewarded ad of the stand-in: loaded for an ad unit, shown once with a reward callback.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gma/AdRequest.h"
#include "platform/gma/FullScreenAd.h"

namespace platform::gma {

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    RewardedAd(std::string adUnitId, ResponseInfo info) : FullScreenAd("Rewarded", std::move(adUnitId), std::move(info)) {}
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show(std::function<void(const Reward&)> onReward) { ShowWith(std::move(onReward)); }
};

}  // namespace platform::gma
