#pragma once
// A banner view of the stand-in: created for an ad unit at a position, loads as the unit's
// script says, shown or hidden, destroyed. Its notices are set by the app before it loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gma/AdError.h"
#include "platform/gma/AdPosition.h"
#include "platform/gma/AdRequest.h"
#include "platform/gma/AdValue.h"
#include "platform/gma/ResponseInfo.h"

namespace platform::gma {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string adUnitId, AdPosition position);

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& AdUnitId() const { return adUnitId_; }
    AdPosition Position() const { return position_; }
    bool IsShowing() const { return showing_; }
    bool IsDestroyed() const { return destroyed_; }
    bool HasAd() const { return info_.has_value(); }
    std::optional<ResponseInfo> GetResponseInfo() const { return info_; }

    // --- test controls ---
    void SimulateClick();
    // Live (not destroyed) banner views, newest last.
    static std::vector<std::shared_ptr<BannerView>> Live();
    static void ResetForTests();

private:
    std::string adUnitId_;
    AdPosition position_;
    bool showing_ = true;
    bool destroyed_ = false;
    std::optional<ResponseInfo> info_;
};

}  // namespace platform::gma
