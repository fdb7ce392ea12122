/*
 * Plain value struct; its orchestrated presets are filled by position, so reordering or inserting
 * a field silently changes what they mean.
 */
#pragma once
// Which loads and retries the MAX adapter makes by itself; a mediation that orchestrates the
// loads switches them off.
namespace kit {

struct MaxAdAdapterOptions {
    bool AutoLoadBannerOnInit = true;
    bool AutoRetryBannerOnLoadFail = true;
    bool DisableBannerAutoRefresh = false;
    bool DisableMaxAutoRetries = false;
    bool IsOrchestrated = false;
    bool AutoLoadInterstitialOnInit = true;
    bool AutoLoadInterstitialOnShowFail = true;
    bool AutoLoadInterstitialAfterDismiss = true;
    bool AutoRetryInterstitialOnLoadFail = true;
    bool AutoLoadRewardedOnInit = true;
    bool AutoLoadRewardedOnShowFail = true;
    bool AutoLoadRewardedAfterDismiss = true;
    bool AutoRetryRewardedOnLoadFail = true;

    static MaxAdAdapterOptions Default() { return {}; }
    static MaxAdAdapterOptions Orchestrated() {
        // In field order: banner load and retry off, the next three switches on, all eight
        // interstitial and rewarded ones off.
        MaxAdAdapterOptions o{false, false, true, true, true, false, false, false, false, false, false, false, false};
        return o;
    }
    static MaxAdAdapterOptions FullScreenOrchestrated() {
        // Only the first three values differ from Orchestrated: the banner loads, retries and
        // refreshes by itself.
        MaxAdAdapterOptions o{true, true, false, true, true, false, false, false, false, false, false, false, false};
        return o;
    }
};

}  // namespace kit
