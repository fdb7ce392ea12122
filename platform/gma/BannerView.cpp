/*
 * Answers banner loads from the unit's script in GoogleMobileAds and logs there what was asked of
 * the banner. LoadAd enters the banner in a shared list of weak pointers under liveLock, and Live
 * returns those still held and not destroyed. Showing is a flag apart from loading, so a banner
 * can count as showing before it has an ad.
 */
#include "platform/gma/BannerView.h"

#include <algorithm>
#include <mutex>

#include "platform/SdkAnswer.h"
#include "platform/gma/AdLoading.h"
#include "platform/gma/GoogleMobileAds.h"

namespace platform::gma {
namespace {

std::mutex liveLock;
std::vector<std::weak_ptr<BannerView>>& Views() {
    static std::vector<std::weak_ptr<BannerView>> views;
    return views;
}

}  // namespace

BannerView::BannerView(std::string adUnitId, AdPosition position) : adUnitId_(std::move(adUnitId)), position_(position) {
    GoogleMobileAds::Record("CreateBanner " + adUnitId_);
}

void BannerView::LoadAd(const AdRequest& request) {
    {
        // The block frees the lock before the answer goes out, so a loaded handler that runs at
        // once can call Live().
        std::lock_guard lock(liveLock);
        // Registration waits for the first load because weak_from_this is still empty in the
        // constructor.
        auto self = weak_from_this();
        // Two weak pointers share an owner when neither orders before the other, so a banner that
        // loads again is listed once.
        if (std::none_of(Views().begin(), Views().end(), [&](auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
            Views().push_back(self);
    }
    std::string call = "LoadBanner " + adUnitId_;
    if (request.Extras.count("rdp")) call += " rdp=" + request.Extras.at("rdp");
    GoogleMobileAds::Record(call);
    const AdUnitScript script = GoogleMobileAds::Script(adUnitId_);
    auto loaded = OnBannerAdLoaded;
    auto failed = OnBannerAdLoadFailed;
    // Set before the answer is delivered, so HasAd() is already true in the loaded handler. A
    // later no fill keeps the earlier info.
    if (script.fill) info_ = AdLoading::Info(script);
    const bool fill = script.fill;
    SdkAnswer::Deliver(script.load, [loaded, failed, fill] {
        if (fill) {
            if (loaded) loaded();
        } else if (failed) {
            failed(AdLoading::NoFill);
        }
    });
    // The paid notice is a second delivery with the load's own script; a no fill or a revenue of 0
    // sends none.
    if (fill && script.revenueMicros > 0) {
        auto paid = OnAdPaid;
        const AdValue value{script.revenueMicros, script.currency, AdValue::PrecisionType::Estimated};
        SdkAnswer::Deliver(script.load, [paid, value] {
            if (paid) paid(value);
        });
    }
}

void BannerView::Show() {
    showing_ = true;
    GoogleMobileAds::Record("ShowBanner " + adUnitId_);
}

void BannerView::Hide() {
    showing_ = false;
    GoogleMobileAds::Record("HideBanner " + adUnitId_);
}

void BannerView::Destroy() {
    destroyed_ = true;
    showing_ = false;
    GoogleMobileAds::Record("DestroyBanner " + adUnitId_);
}

void BannerView::SimulateClick() {
    if (OnAdClicked) OnAdClicked();
}

std::vector<std::shared_ptr<BannerView>> BannerView::Live() {
    std::lock_guard lock(liveLock);
    std::vector<std::shared_ptr<BannerView>> live;
    for (auto& w : Views())
        if (auto v = w.lock(); v && !v->destroyed_) live.push_back(v);
    return live;
}

void BannerView::ResetForTests() {
    std::lock_guard lock(liveLock);
    Views().clear();
}

}  // namespace platform::gma
