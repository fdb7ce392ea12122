#pragma once
// Stand-in for the AppLovin MAX SDK: its start (the SDK key comes from the build, not from the
// app), consent and do-not-sell flags, SDK-wide and per-unit extra parameters, local extras (the
// Amazon bids), and per ad unit the interstitial, rewarded and banner loads and shows, answered
// as each unit's script says. Every call is logged ("Initialize", "LoadInterstitial <unit>",
// "ShowRewarded <unit>", "CreateBanner <unit>", ...). Nothing leaves the process.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"
#include "platform/max/MaxAdUnitScript.h"
#include "platform/max/MaxSdkCallbacks.h"

namespace platform::max {

class MaxSdk {
public:
    // --- start and flags ---
    static MaxNotice<>& OnSdkInitializedEvent();
    static void InitializeSdk(const std::vector<std::string>& adUnitIds = {});
    static bool IsInitialized();
    static void SetHasUserConsent(bool consent);
    static std::optional<bool> HasUserConsent();
    static void SetDoNotSell(bool doNotSell);
    static std::optional<bool> IsDoNotSell();
    static void SetExtraParameter(const std::string& key, const std::string& value);
    static std::optional<std::string> ExtraParameter(const std::string& key);
    static void SetCreativeDebuggerEnabled(bool enabled);
    static void ShowMediationDebugger();

    // --- full-screen formats ---
    static MaxSdkCallbacks& Interstitial();
    static MaxSdkCallbacks& Rewarded();
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);
    static void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value);
    static void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value);

    // --- banner ---
    enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
    struct Color {
        float r = 1, g = 1, b = 1, a = 0;
    };
    static MaxSdkCallbacks& Banner();
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void LoadBanner(const std::string& adUnitId);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static void StopBannerAutoRefresh(const std::string& adUnitId);
    static void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value);
    static bool IsBannerShown(const std::string& adUnitId);
    static std::optional<Color> BannerBackgroundColor(const std::string& adUnitId);

    // --- what was asked ---
    static std::vector<std::string> Calls();
    static int CountCalls(const std::string& prefix);
    static std::optional<std::string> UnitExtraParameter(const std::string& adUnitId, const std::string& key);
    static bool HasLocalExtraParameter(const std::string& adUnitId, const std::string& key);

    // --- test controls ---
    static void SetScript(const std::string& adUnitId, MaxAdUnitScript script);
    static MaxAdUnitScript Script(const std::string& adUnitId);
    static void SetInitializationAnswer(AnswerScript answer);
    static void SetInitializationThrows(bool throws);
    static void ResetForTests();
};

}  // namespace platform::max
