#pragma once
// App-open ads at the game's start and when the player comes back, under the game's hooks:
// app-open ads on at all, on start and on resume, hours between start ads, seconds between
// resume ads, and a safe-exit window in which a quick return shows nothing. One ad is kept
// loaded; an ad expires 4 h after it loaded. An ad that is missing or expired when a show is
// attempted is loaded anew, and a failed load is tried again after 2, 4, 8, 16, 32 s (then every
// 32 s) of real time, so app-open ads do not stop for the rest of a launch. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "platform/gma/ResponseInfo.h"

namespace platform::gma {
class AppOpenAd;
enum class AppState;
}  // namespace platform::gma

namespace kit {

class AppOpenAdComponent;

class AppOpenAdAdapter {
public:
    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    using EventAction = std::function<void(const std::string&)>;

    static constexpr const char* SHOW_ONRESUME_EVENT_NAME = "c_ad_openads_onresume_total";
    static constexpr const char* SHOW_ONSTART_EVENT_NAME = "c_ad_openads_onstart_total";
    static constexpr const char* AD_IMPRESSION_EVENT_NAME = "c_ad_openads_impression_total";
    static constexpr const char* AD_CLICK_EVENT_NAME = "c_ad_openads_click_total";
    static constexpr const char* LAST_SHOWN_DATE_KEY = "com.zelvo.appOpenAd.lastShownDate";
    static constexpr double ExpiryHours = 4;

    static void Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                     BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                     IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                     EventAction logFirebaseEventAction);
    static void SetSafeExit(float autoResetDelay);
    static void SetWatchingAdsStatus(bool status) { isWatchingAds_ = status; }

    static bool IsInitialized() { return isInitialized_; }
    static bool IsSafeExit() { return isSafeExit_; }
    static bool IsWatchingAds() { return isWatchingAds_; }
    static bool CanShowAd();
    static bool IsLoading() { return isLoading_; }

    // The component's calls.
    static void OnApplicationPaused();
    static void OnAppStateChanged(platform::gma::AppState state);

    static void ResetForTests();

private:
    friend class AppOpenAdComponent;

    static std::string AppOpenAdUnitId();
    static constexpr std::string_view QaMediation = "app-open-ads";
    static bool Blocked();
    static bool ShouldShowAppOpenAd();
    static void SetIsSafeExit(bool value);
    static void LoadAd(std::function<void()> onAdLoaded);
    static void OnAdLoaded(std::shared_ptr<platform::gma::AppOpenAd> ad, std::function<void()> onAdLoaded);
    static void OnAdLoadFailed(const std::string& error, std::function<void()> onAdLoaded);
    static void ScheduleRetry(std::function<void()> onAdLoaded);
    static void StopRetry();
    static void DestroyAd();
    static void Subscribe(const std::shared_ptr<platform::gma::AppOpenAd>& ad);
    static std::optional<platform::gma::ResponseInfo> ResponseOf(const std::shared_ptr<platform::gma::AppOpenAd>& ad);
    static void ShowAd(std::function<void(bool)> callback);
    static void TryShowOnStart();
    static void LogEvent(const std::string& name);
    static void AnswerShow(bool opened);

    static inline bool isInitialized_ = false;
    static inline bool isWatchingAds_ = false;
    static inline bool isSafeExit_ = false;
    static inline bool isLoading_ = false;
    static inline int retryAttempt_ = 0;
    static inline int64_t expireTicksUtc_ = 0;
    static inline float lastAdShownTime_ = 0;
    static inline float lastExitTime_ = 0;
    static inline std::shared_ptr<platform::gma::AppOpenAd> appOpenAd_;
    static inline std::function<void(bool)> showCallback_;
    static inline engine::Coroutine safeExitAutoResetRoutine_;
    static inline engine::Coroutine retryRoutine_;
    static inline BoolGetter shouldShowAppOpenAdGetter_, shouldShowOnStartGetter_, shouldShowOnResumeGetter_;
    static inline IntGetter onStartShowIntervalInHoursGetter_, onResumeShowIntervalInSecondsGetter_,
        safeExitIntervalInSecondsGetter_;
    static inline EventAction logFirebaseEventAction_;
};

}  // namespace kit
