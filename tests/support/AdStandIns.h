#pragma once
// The kit's ad service over the Google Mobile Ads stand-in, for game tests: started through its
// "AdManager" start-up step as the program starts it, on the game's own ad settings, with each
// format scripted on its own unit (fill, no fill, reward or not, display failure, how long an
// ad stays open) and counters of what reached the SDK. The AdMob backfill stays out, so that
// a format's fill is the preloading adapter's alone.
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "engine/core/Engine.h"
#include "game/services/GameAdSettings.h"
#include "game/services/MyAdManager.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/AdMobAdRequests.h"
#include "kit/ads/AdmobOnlyAdMediation.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/ads/IAdMobBackfillAdapter.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/core/SDKInitConfig.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "platform/gma/AdPreloader.h"
#include "platform/gma/AdSize.h"
#include "platform/gma/GoogleMobileAds.h"

namespace test {

class AdStandIns {
public:
    enum class Format { Banner, Interstitial, Rewarded };

    // The unit the game's settings use for the format.
    static std::string Unit(Format format) {
        auto settings = game::GameAdSettings::Create();
        switch (format) {
            case Format::Banner: return settings->AdMobPreloadBannerAdUnitId();
            case Format::Interstitial: return settings->AdMobPreloadInterstitialAdUnitId();
            case Format::Rewarded: return settings->AdMobPreloadRewardedAdUnitId();
        }
        return {};
    }

    // Starts the ad service through its start-up step and runs frames until the kit has made
    // its first loads (it loads in stages, some five seconds of real time). A format without
    // fill then has no ad; one with fill has one ready, and another after each show.
    static void Start(bool interstitialFill = false, bool rewardedFill = false) {
        SetFill(Format::Interstitial, interstitialFill);
        SetFill(Format::Rewarded, rewardedFill);
        if (!kit::ThreadDispatcher::Instance()) kit::ThreadDispatcher::Init();
        WithoutBackfill();
        CountShowRequests();
        StartStep();
        RunUntil([] { return Calls("RewardedPreload ") > 0 && game::MyAdManager::IsInitialized(); }, 15);
        RunUntil([] { return kit::ThreadDispatcher::Pending() == 0; }, 1);
    }
    // Only starts the step, as the program does, and returns at once.
    static void StartStep() {
        auto step = std::make_shared<kit::SDKInitConfig>(std::string(game::MyAdManager::AdManagerStepId), []() -> engine::Task<bool> {
            kit::ZelvoAdService::InitAdManager(game::GameAdSettings::Create());
            co_return kit::ZelvoAdService::IsAdManagerInitialized();
        });
        std::vector<kit::ZelvoThirdPartyInitiator::Step> steps{step};
        engine::Forget([](auto steps) -> engine::Task<> { co_await kit::ZelvoThirdPartyInitiator::Init(std::move(steps)); }(std::move(steps)),
                       "ad service start");
    }

    // Without fill the loaded ads of the format are taken away too; with fill it runs frames
    // until the kit has loaded one again (its retry comes within ten seconds).
    static void SetFill(Format format, bool fill) {
        Change(format, [fill](platform::gma::AdUnitScript& s) { s.fill = fill; });
        if (!kit::ZelvoAdService::IsAdManagerInitialized()) return;
        if (!fill) {
            if (format == Format::Interstitial)
                while (platform::gma::InterstitialAdPreloader::DequeueAd(Unit(format))) {}
            if (format == Format::Rewarded)
                while (platform::gma::RewardedAdPreloader::DequeueAd(Unit(format))) {}
            return;
        }
        if (format == Format::Interstitial) RunUntil([] { return platform::gma::InterstitialAdPreloader::IsAdAvailable(Unit(Format::Interstitial)); }, 12);
        if (format == Format::Rewarded) RunUntil([] { return kit::ZelvoAdService::IsRewardedAdReady(); }, 12);
    }
    static void SetRewardEarned(bool earned) {
        Change(Format::Rewarded, [earned](platform::gma::AdUnitScript& s) { s.rewardEarned = earned; });
    }
    static void SetDisplayFails(Format format, bool fails) {
        Change(format, [fails](platform::gma::AdUnitScript& s) { s.displayFails = fails; });
    }
    // How long a full-screen ad stays open, in seconds of real time.
    static void SetShowSeconds(double seconds) {
        for (Format f : {Format::Interstitial, Format::Rewarded})
            Change(f, [seconds](platform::gma::AdUnitScript& s) { s.showSeconds = seconds; });
    }
    static void SetAdaptiveBannerHeightDp(int heightDp) { platform::gma::AdSize::SetAnchoredAdaptiveHeightForTests(heightDp); }
    static void SetDeviceScale(float pixelsPerDp) { platform::gma::MobileAdsUtils::SetDeviceScaleForTests(pixelsPerDp); }

    // Full-screen ads the SDK was asked to show.
    static int InterstitialsShown() { return Calls("ShowInterstitial "); }
    static int RewardedShown() { return Calls("ShowRewarded "); }
    // Full-screen requests the ad service took on (counted from Start on).
    static int ShowRequests() { return Requests(); }
    // A full-screen ad is up.
    static bool IsShowing() { return kit::ZelvoAdService::IsWatchingAds(); }

    // Every static of the kit's ad service and its start-up record, back to the start of a run.
    static void ResetAdService() {
        kit::ZelvoAdService::ResetForTests();
        kit::AdmobOnlyAdMediation::ResetForTests();
        kit::AdmobOnlyAdMediation::RealtimeClock = nullptr;
        kit::AdMediationFactory::ResetForTests();
        kit::AbstractAdMediation::ResetForTests();
        kit::ZelvoAdServiceConfig::ResetForTests();
        kit::AdBlockHelper::ResetForTests();
        kit::AdMobAdRequests::ResetForTests();
        kit::ZelvoThirdPartyInitiator::ResetForTests();
        kit::AppOpenAdAdapter::ResetForTests();
        kit::ZelvoAdService::Hooks::setWatchingAdsStatus = nullptr;
        kit::ZelvoAdService::Hooks::startAppOpenAds = nullptr;
        kit::ZelvoAdService::Hooks::setSafeExit = nullptr;
        Requests() = 0;
        if (SavedBackfill()) kit::IAdMobBackfillAdapter::RegisterMaker(*std::exchange(SavedBackfill(), std::nullopt));
    }

private:
    static std::optional<kit::IAdMobBackfillAdapter::Maker>& SavedBackfill() {
        static std::optional<kit::IAdMobBackfillAdapter::Maker> saved;
        return saved;
    }
    static void WithoutBackfill() {
        if (!SavedBackfill()) SavedBackfill() = kit::IAdMobBackfillAdapter::MakerSlot();
        kit::IAdMobBackfillAdapter::RegisterMaker(nullptr);
    }
    static int& Requests() {
        static int requests = 0;
        return requests;
    }
    // The facade marks every show it takes on as watching: each mark is one request. The mark
    // still reaches the hook the game registered.
    static void CountShowRequests() {
        auto& hook = kit::ZelvoAdService::Hooks::setWatchingAdsStatus;
        hook = [game = std::move(hook)](bool watching) {
            Requests() += watching;
            if (game) game(watching);
        };
    }
    template <class Edit>
    static void Change(Format format, Edit edit) {
        platform::gma::AdUnitScript script = platform::gma::GoogleMobileAds::Script(Unit(format));
        edit(script);
        platform::gma::GoogleMobileAds::SetScript(Unit(format), script);
    }
    static int Calls(const std::string& prefix) { return platform::gma::GoogleMobileAds::CountCalls(prefix); }
    template <class Done>
    static void RunUntil(Done done, double maxSeconds) {
        if (engine::Engine* e = engine::Engine::Current()) e->RunUntil(done, maxSeconds);
    }
};

}  // namespace test
