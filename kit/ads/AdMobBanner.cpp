/*
 * Drives one banner view from request to load, show, hide and destroy, raising the adapter's
 * events through the hooks on the way. Three fields carry it: state_ says whether a request has
 * been made, loaded_ whether an ad has arrived, and visible_ whether the banner is wanted on
 * screen. A request leads to OnLoaded or OnLoadFailed through the posted view callbacks, and a
 * failed first load comes back to Request by way of the request hook.
 */
#include "kit/ads/AdMobBanner.h"

#include <fmt/format.h>

#include "kit/ads/AdMobAdRequests.h"
#include "kit/ads/RetryBackoff.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/TimeHelper.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {

namespace gma = platform::gma;

AdMobBanner::AdMobBanner(Hooks hooks) : hooks_(std::move(hooks)), life_(std::make_shared<AdMobBanner*>(this)) {}

AdMobBanner::~AdMobBanner() {
    if (view_) view_->OnBannerAdLoaded = nullptr;
}

// The weak pointer is locked when the posted work runs, not when it is queued, so work still
// waiting when the banner is destroyed does nothing.
void AdMobBanner::PostTo(std::weak_ptr<AdMobBanner*> life, Work work) {
    ThreadDispatcher::AddAction([life, work = std::move(work)] {
        if (auto self = life.lock()) work(**self);
    });
}

void AdMobBanner::Request(gma::AdPosition position, bool initializeBannerView) {
    const std::string unit = hooks_.unitId();
    if (unit.empty()) {
        Log("RequestBanner() --> AdmobBannerAdUnitId is : " + unit + "!");
        return;
    }
    if (!initializeBannerView) {
        Log(fmt::format("{}() --> AdmobInitializeBannerView is : {}", "RequestBanner", "False"));
        return;
    }
    // Repeated requests stop here: only Destroy and the delayed retry put the state back. On a
    // retry the view still exists, so it is kept and merely loads again.
    if (state_ != InitState::NotInitialized) return;
    state_ = InitState::Initializing;
    if (!view_) {
        Log("Creating banner view.");
        view_ = std::make_shared<gma::BannerView>(unit, position);
        AttachCallbacks();
        Log("Banner view created.");
        if (!visible_) view_->Hide();
    }
    const gma::AdRequest request = AdMobAdRequests::Create();
    Log("Loading banner ad.");
    view_->LoadAd(request);
    // Set as soon as the load is asked for, not when an ad arrives; TryShow therefore checks
    // loaded_ too.
    state_ = InitState::Initialized;
    hooks_.events.initialized.Invoke();
}

void AdMobBanner::AttachCallbacks() {
    // The view stores the paid callback, so a strong pointer to itself in there would keep it
    // alive.
    std::weak_ptr<gma::BannerView> view = view_;
    std::weak_ptr<AdMobBanner*> life = life_;
    view_->OnBannerAdLoaded = [life] { PostTo(life, [](AdMobBanner& b) { b.OnLoaded(); }); };
    view_->OnBannerAdLoadFailed = [life](const gma::AdError& error) { PostTo(life, [error](AdMobBanner& b) { b.OnLoadFailed(error); }); };
    view_->OnAdClicked = [life] { PostTo(life, [](AdMobBanner& b) { b.hooks_.events.clicked.Invoke(); }); };
    view_->OnAdPaid = [life, view](const gma::AdValue& value) {
        PostTo(life, [view, value](AdMobBanner& b) {
            auto v = view.lock();
            b.hooks_.paid(value, v ? v->GetResponseInfo() : std::nullopt);
        });
    };
}

void AdMobBanner::OnLoaded() {
    if (!view_) return;
    const auto info = view_->GetResponseInfo();
    Log("Banner view loaded an ad with response : " + (info ? info->ToString() : std::string()));
    retryAttempt_ = 0;
    loaded_ = true;
    ZelvoLoggingCollector::LogAdMobAdLoaded(hooks_.qaMediation, "banner", hooks_.unitId(), info);
    // Runs for a refresh as well, so a hidden banner stays hidden when a new ad comes in.
    if (visible_) view_->Show();
    else view_->Hide();
    hooks_.events.loaded.Invoke();
}

void AdMobBanner::OnLoadFailed(const gma::AdError& error) {
    if (loaded_) {
        Log("Banner refresh failed, keeping the loaded ad : " + error.ToString());
        ZelvoLoggingCollector::LogAdMobAdLoadFailed(hooks_.qaMediation, "banner", hooks_.unitId(), error);
        hooks_.events.loadFailed.Invoke();
        return;
    }
    ++retryAttempt_;
    const float delay = RetryBackoffSeconds(retryAttempt_, MaxRetryExponent);
    // If the view is destroyed or replaced during the wait, the retry no longer matches and leaves
    // the newer view's state alone.
    std::weak_ptr<gma::BannerView> remembered = view_;
    ZelvoLoggingCollector::LogAdMobAdLoadFailed(hooks_.qaMediation, "banner", hooks_.unitId(), error);
    hooks_.events.loadFailed.Invoke();
    std::weak_ptr<AdMobBanner*> life = life_;
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(
        delay,
        [life, remembered] {
            auto self = life.lock();
            auto view = remembered.lock();
            if (!self || !view || view->IsDestroyed() || (*self)->view_ != view) return;
            (*self)->state_ = InitState::NotInitialized;
            (*self)->hooks_.request();
        },
        {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

bool AdMobBanner::TryShow(InitState sdkState) {
    if (sdkState != InitState::Initialized) {
        Log(fmt::format("{}() --> {}!", "TryShowBannerView", AbstractAdMediation::InitStateName(sdkState)));
        return false;
    }
    const std::string unit = hooks_.unitId();
    if (unit.empty()) {
        Log("TryShowBannerView() --> AdMobBannerAdUnitId is : " + unit + "!");
        return false;
    }
    if (state_ == InitState::Initialized && view_) {
        if (!loaded_) {
            Log("TryShowBannerView() --> Not loaded!");
            return false;
        }
        visible_ = true;
        view_->Show();
        hooks_.events.shown.Invoke();
        Log("TryShowBannerView() --> Show banner...");
        return true;
    }
    // Reached before the first request, after a destroy or while a retry is asking again. visible_
    // is not set here, so this call alone does not make the arriving ad appear.
    hooks_.request();
    return false;
}

bool AdMobBanner::Hide() {
    if (!view_ || !visible_) return false;
    view_->Hide();
    visible_ = false;
    return true;
}

bool AdMobBanner::Destroy() {
    loaded_ = false;
    visible_ = false;
    if (!view_) return false;
    // Callbacks go first, so that nothing the view does while being destroyed reaches the banner;
    // resetting the state below lets the next Request build a new view.
    view_->OnBannerAdLoaded = nullptr;
    view_->OnBannerAdLoadFailed = nullptr;
    view_->OnAdClicked = nullptr;
    view_->OnAdPaid = nullptr;
    view_->Destroy();
    view_.reset();
    state_ = InitState::NotInitialized;
    return true;
}

}  // namespace kit
