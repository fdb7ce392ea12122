#pragma once
// The one door through which the game reaches advertising. Starts the ad stack once (at once, or
// when consent allows ads), holds the mediation and forwards every request to it, re-raises its
// events, keeps the watching mark while a full-screen ad runs, and writes a QA record of every
// full-screen request and of the answer returned to the game. Every show answers exactly once;
// a show asked for while another is still running is refused (answered false at once), so the
// running caller keeps its answer. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/core/KitEvent.h"

namespace kit {

class ZelvoAdServiceConfig;

class ZelvoAdService {
public:
    // What the facade hands to the app-open ads and ad-event analytics, which register here.
    struct Hooks {
        static inline std::function<void(bool)> setWatchingAdsStatus;
        static inline std::function<void(float)> setSafeExit;
        static inline std::function<void(ZelvoAdServiceConfig&)> startAppOpenAds;
        static inline std::function<void()> startAdAnalytics;
    };

    static void InitAdManager(std::shared_ptr<const ZelvoAdSettings> settings);
    static void DeferInitUntilConsent(std::shared_ptr<const ZelvoAdSettings> settings);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool IsBannerViewVisible();
    static bool ShouldDisplayBannerView();
    static bool IsInterstitialAdReady();
    static bool IsRewardedAdReady();
    static void ShowInterstitial(std::function<void(bool)> onComplete);
    static engine::Task<bool> ShowInterstitialAsync(std::function<void(bool)> onComplete = {});
    static void ShowRewardedAd(std::function<void(bool)> onComplete);
    static engine::Task<bool> ShowRewardedAdAsync(std::function<void(bool)> onComplete = {});
    static bool IsAdManagerInitialized();
    static std::shared_ptr<const kit::ZelvoAdSettings> ZelvoAdSettings();
    // A full-screen ad is running: the app-open ads stay away meanwhile.
    static bool IsWatchingAds();

    static AbstractAdMediation* AdMediation();
    static std::optional<bool> IsInterstitialLoadedForQa();

    // OnAdMobInitialized has been raised: a listener that comes later learns it here.
    static bool IsAdMobInitialized();

    static inline KitEvent<> BannerAdShown, BannerAdHidden, BannerAdClicked, OnRewardedAdLoaded, OnInterstitialAdClosed,
        OnAdMobInitialized;

    static void ResetForTests();

private:
    enum class Kind { Interstitial, Rewarded };
    static bool BeginShow(Kind kind, const std::function<void(bool)>& onComplete);
    static void EndShow(Kind kind, bool shown, const std::function<void(bool)>& onComplete);
    static engine::Task<bool> ShowAsync(Kind kind, std::function<void(bool)> onComplete);
    static void Show(Kind kind, std::function<void(bool)> onComplete);
    static void SubscribeToMediation(AbstractAdMediation& mediation);
    static void StartAppOpenAds();
};

}  // namespace kit
