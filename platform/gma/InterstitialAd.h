#pragma once
// An interstitial of the stand-in: loaded for an ad unit, shown once.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gma/AdRequest.h"
#include "platform/gma/FullScreenAd.h"

namespace platform::gma {

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    InterstitialAd(std::string adUnitId, ResponseInfo info) : FullScreenAd("Interstitial", std::move(adUnitId), std::move(info)) {}
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show() { ShowWith({}); }
};

}  // namespace platform::gma
