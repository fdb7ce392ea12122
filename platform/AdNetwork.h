#pragma once
// Stand-in for the ad network SDK under the game's ad rules (the kit's mediation will sit on
// it): initialization, whether an interstitial or a rewarded ad has fill, full-screen shows
// that close after a while on the real-time clock, and the banner. Nothing leaves the process.
#include <functional>

namespace platform {

class AdNetwork {
public:
    // Starts the SDK; `onDone(success)` runs once it has answered.
    static void Initialize(std::function<void(bool)> onDone = {});
    // The SDK has answered its initialization, successfully or not.
    static bool IsInitializationComplete();
    // The SDK came up: ads may be requested and shown.
    static bool IsInitialized();

    // Loaded: the SDK is up and the placement has fill. A shown ad is replaced at once while
    // fill lasts.
    static bool IsInterstitialLoaded();
    static bool IsRewardedLoaded();
    static bool IsShowing();

    // Exactly one answer per request, on the main thread: `onClosed(true)` when the ad was
    // shown and has closed, `onClosed(false)` at once when none could be shown.
    static void ShowInterstitial(std::function<void(bool shown)> onClosed);
    // `onClosed(rewarded)`: true when the player earned the reward.
    static void ShowRewarded(std::function<void(bool rewarded)> onClosed);

    // A banner asked for stays wanted until hidden; it is on screen once the SDK is up.
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerRequested();
    static bool IsBannerShown();
    // The adaptive banner's height for the full screen width, in density-independent units.
    static float AdaptiveBannerHeightDp();
    // Pixels per density-independent unit.
    static float ScreenDensity();

    // --- what was asked ---
    static int InterstitialsShown();
    static int RewardedShown();
    static int ShowRequests();

    // --- test controls ---
    static void SetInitializationOutcome(bool succeeds, double latencySeconds);
    static void SetInterstitialFill(bool fill);
    static void SetRewardedFill(bool fill);
    // Whether a shown rewarded ad is watched to the end (default true).
    static void SetRewardEarned(bool earned);
    // How long a full-screen ad stays open, in real seconds.
    static void SetShowSeconds(double seconds);
    static void SetAdaptiveBannerHeightDp(float dp);
    static void SetScreenDensity(float pixelsPerDp);
    static void ResetForTests();
};

}  // namespace platform
