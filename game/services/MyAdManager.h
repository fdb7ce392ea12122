#pragma once
// The game's ad rules over the ad service: which scene follows an interstitial, the lifetime
// interstitial counter, the pause between a rewarded ad and the next interstitial, the
// analytics of rewarded ads by placement, and the space the banner takes, over the kit's ad
// service facade; loading, readiness and mediation are the kit's. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/core/SceneNavigator.h"

namespace game {

class MyAdManager {
public:
    // The rewarded placements, named by their analytics events.
    enum class AdType {
        c_rewarded_endscreen = 0,
        c_rewarded_buy_pet = 1,
        c_rewarded_shopclose = 2,
        c_rewarded_bonus = 3,
        c_rewarded_gamescreen = 4,
        c_rewarded_inventory = 5,
        c_rewarded_logic_continue = 6,
        c_rewarded_shop = 7,
        c_rewarded_dailydouble = 8,
        c_rewarded_minigame = 9,
    };
    // The "adPlace" of the "c_ad" event; the member name is what is sent.
    enum class AdLocation {
        _unknown = 0, _gameplay = 1, _levelend = 2, _shop = 3, _shopclose = 4, _dailyreward = 5, _minigames = 6,
        _dailypuzzle = 7, _homescreen = 8, _buy_pet = 9, _bonus = 10, _inventory = 11, _logic_continue = 12,
        _dailydouble = 13, _map = 14, _progress = 15,
    };
    // Where the game goes once an interstitial closes.
    using LoadingSceneAfterInterstitial = SceneAfterAd;
    // Set when the home screen first starts, never cleared: the banner may show from then on.
    static inline bool mainMenuStarted = false;

    static constexpr std::string_view AdManagerStepId = "AdManager";
    static constexpr std::string_view InterstitialCountKey = "adDisplayed";
    static constexpr float MaxPhoneBannerHeightDp = 50;
    static constexpr float MaxTabletBannerHeightDp = 90;

    // Raised by the caller after a rewarded ad paid out, with the place ("LevelEnd", "LevelIn").
    static inline engine::Event<std::string> OnRewardedWatched;
    // Relayed from the ad service: a rewarded ad has loaded; the AdMob SDK has started.
    static inline engine::Event<> RewardedAdLoaded;
    static inline engine::Event<> AdMobInitialized;
    // AdMobInitialized has been raised already: a listener that comes later learns it here.
    static bool IsAdMobInitialized();

    // The ad service's start-up step has ended: completed, failed or skipped.
    static bool IsInitialized();
    static void Init();

    // True until the home screen has started once; then while a banner-free element is shown.
    static bool BannerMustBeOff();
    // A banner has been asked for and not hidden since.
    static bool ShouldDisplayBannerView();
    static bool IsBannerWanted() { return ShouldDisplayBannerView(); }
    static bool IsBannerViewVisible();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    // The banner's height on screen in pixels; 0 while no banner is wanted.
    static float ReservedBannerHeightInPixels();
    // The anchored adaptive banner's height for the full screen width, cached per screen size.
    static float AdMobAdaptiveBannerHeightDp();

    // The ad service's answer: the game's rules (the pause after the last rewarded ad), the
    // interval since the last interstitial, and a loaded interstitial.
    static bool IsInterstitialReady();
    static bool IsInterstitialAdReady() { return IsInterstitialReady(); }
    static bool IsRewardedAdReady();
    static bool RewardedToInterstitialCapPassed();

    static int InterstitialAdCount();
    static void SetInterstitialAdCount(int count);

    // Passes through the ad scene of `loadingSceneType` around an interstitial and lands on
    // the scene of the type afterwards, shown or not; `callback` is not called on that road.
    // It is called with false, and nothing else happens, when ads may not be shown at all.
    static void ShowInterstitial(std::function<void(bool)> callback, LoadingSceneAfterInterstitial loadingSceneType);
    // Straight to the ad service, without the game's bookkeeping.
    static engine::Task<bool> ShowInterstitialAsync(std::function<void(bool)> onComplete = {});
    static void ShowRewardedAd(std::function<void(bool)> onComplete);
    static engine::Task<bool> ShowRewardedAdAsync(std::function<void(bool)> onComplete = {});
    // Shows a rewarded ad; `onComplete(watched)` runs once it closes. The reward is the
    // caller's to grant.
    static void ShowRewardedAd(AdType adType, std::function<void(bool)> onComplete,
                               std::optional<std::string> source = std::nullopt);
    static void SendRewardedFirebaseEvent(AdType adType);

    static AdLocation AdTypeToAdLocation(AdType adType);
    // The placement's own source name ("end_screen", "level_in", ...).
    static std::string RewardedSource(AdType adType);
    static std::string_view ToString(LoadingSceneAfterInterstitial type);
    static std::string_view ToString(AdLocation location);
    static std::string ToString(AdType adType);

    // The scene router's two ad-scene calls; empty means the installed SceneNavigator's. Tests
    // put their own here to watch the road.
    struct Hooks {
        static inline std::function<void(LoadingSceneAfterInterstitial)> loadAdScene;
        static inline std::function<void()> unLoadAdScene;
    };

    static void ResetForTests();
};

}  // namespace game
