/*
 * Keeps one app-open ad loaded and decides when it may be shown. Init stores the game's hooks and
 * starts the first load, whose success leads to TryShowOnStart; later shows come from
 * OnAppStateChanged when the app returns to the foreground. Both paths end in ShowAd, and the ad's
 * own events then answer the waiting callback and load the next ad. A failed load goes to
 * ScheduleRetry, which calls LoadAd again with the same continuation. All state is static, and SDK
 * events that change it are passed through ThreadDispatcher first.
 */
#include "kit/ads/AppOpenAdAdapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AppOpenAdComponent.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/ads/AppOpenAdDateStore.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/TimeHelper.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "platform/gma/AppOpenAd.h"
#include "platform/gma/AppStateEventNotifier.h"

namespace kit {
namespace {

constexpr int kMaxRetryExponent = 5;  // 2, 4, 8, 16, 32 s, then 32 s each

// Real seconds since startup, used for the pause and resume intervals, which matter only within
// one launch.
float Clock() { return engine::Time::realtimeSinceStartup(); }

// Wall-clock UTC ticks, used for the ad's expiry and for the start interval, whose stored date
// must be comparable across launches.
int64_t NowTicks() { return engine::WallClock::UtcNow().ticks; }

// The delayed routines run on the component, so code that starts one first checks that the
// component exists.
engine::Ref<engine::Behaviour> Owner() { return engine::Ref<engine::Behaviour>(AppOpenAdComponent::Instance()); }

}  // namespace

std::string AppOpenAdAdapter::AppOpenAdUnitId() {
    const auto& settings = AbstractAdMediation::ZelvoAdSettings();
    return settings ? settings->AdMobAppOpenAdUnitId() : std::string();
}

bool AppOpenAdAdapter::Blocked() { return AdBlockHelper::IsAdTypeBlocked("appopen", "all", 0); }

// Without a hook app-open ads count as allowed. The hook is asked anew on each call, so the game
// can change its answer during play.
bool AppOpenAdAdapter::ShouldShowAppOpenAd() { return !shouldShowAppOpenAdGetter_ || shouldShowAppOpenAdGetter_(); }

// The hook is asked last, only when an ad is held and has not expired.
bool AppOpenAdAdapter::CanShowAd() {
    return appOpenAd_ && NowTicks() < expireTicksUtc_ && ShouldShowAppOpenAd();
}

// When ads are blocked nothing is stored and isInitialized_ stays false. A second call after a
// successful one is refused, so the first set of hooks stays in force.
void AppOpenAdAdapter::Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                            BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                            IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                            EventAction logFirebaseEventAction) {
    if (Blocked()) return;
    if (isInitialized_) {
        ZelvoLogger::LogError("AppOpenAdAdapter --> already initialized!");
        return;
    }
    // The component has to exist before the first load, because ScheduleRetry gives up without it.
    // The hooks are also stored before LoadAd, which asks ShouldShowAppOpenAd.
    engine::GameObject::Create("AppOpenAdAdapter")->AddComponent<AppOpenAdComponent>();
    shouldShowAppOpenAdGetter_ = std::move(shouldShowAppOpenAdGetter);
    shouldShowOnStartGetter_ = std::move(shouldShowOnStartGetter);
    shouldShowOnResumeGetter_ = std::move(shouldShowOnResumeGetter);
    onStartShowIntervalInHoursGetter_ = std::move(onStartShowIntervalInHoursGetter);
    onResumeShowIntervalInSecondsGetter_ = std::move(onResumeShowIntervalInSecondsGetter);
    safeExitIntervalInSecondsGetter_ = std::move(safeExitIntervalInSecondsGetter);
    logFirebaseEventAction_ = std::move(logFirebaseEventAction);
    isInitialized_ = true;
    LoadAd(TryShowOnStart);
}

// Accepts null because the event handlers pass a locked weak pointer, which is empty once the ad
// is gone.
std::optional<platform::gma::ResponseInfo> AppOpenAdAdapter::ResponseOf(const std::shared_ptr<platform::gma::AppOpenAd>& ad) {
    if (!ad) return std::nullopt;
    return platform::gma::ResponseInfo{ad->ResponseId(), "AdMob Network", 0};
}

void AppOpenAdAdapter::DestroyAd() {
    if (!appOpenAd_) return;
    ZelvoLogger::Log("Destroying app open ad.");
    appOpenAd_->Destroy();
    appOpenAd_.reset();
}

// Replaces the current ad: a pending retry is stopped so that two loads do not overlap, and the
// old ad is destroyed before the hook is asked. If the hook then says no, the slot stays empty.
// onAdLoaded runs only after a successful load and may be empty.
void AppOpenAdAdapter::LoadAd(std::function<void()> onAdLoaded) {
    if (Blocked()) return;
    StopRetry();
    DestroyAd();
    if (!ShouldShowAppOpenAd()) return;
    isLoading_ = true;
    platform::gma::AppOpenAd::Load(
        AppOpenAdUnitId(), [onAdLoaded](std::shared_ptr<platform::gma::AppOpenAd> ad, std::optional<std::string> error) {
            ThreadDispatcher::AddAction([ad, error, onAdLoaded] {
                if (ad)
                    OnAdLoaded(ad, onAdLoaded);
                else
                    OnAdLoadFailed(error.value_or("unknown error"), onAdLoaded);
            });
        });
}

// isLoading_ is cleared first, and the continuation travels on with the retry. A start ad whose
// first load failed can therefore still be shown when a later attempt succeeds.
void AppOpenAdAdapter::OnAdLoadFailed(const std::string& error, std::function<void()> onAdLoaded) {
    isLoading_ = false;
    ZelvoLogger::LogWarning("Failed to load the ad. (reason: " + error + ")");
    ZelvoLoggingCollector::LogAdMobAdLoadFailed(QaMediation, "app_open", AppOpenAdUnitId(), platform::gma::AdError{0, error});
    ScheduleRetry(std::move(onAdLoaded));
}

void AppOpenAdAdapter::OnAdLoaded(std::shared_ptr<platform::gma::AppOpenAd> ad, std::function<void()> onAdLoaded) {
    isLoading_ = false;
    retryAttempt_ = 0;
    ZelvoLogger::Log("App open ad loaded.");
    ZelvoLoggingCollector::LogAdMobAdLoaded(QaMediation, "app_open", AppOpenAdUnitId(), ResponseOf(ad));
    appOpenAd_ = std::move(ad);
    // The expiry is fixed at load time: an ad loaded at 10:00 UTC can be shown until just before
    // 14:00 UTC.
    expireTicksUtc_ = NowTicks() + static_cast<int64_t>(ExpiryHours * engine::TimeSpan::TicksPerHour);
    Subscribe(appOpenAd_);
    // Called last because TryShowOnStart may show the ad at once, which needs appOpenAd_, its
    // expiry and its event handlers to be set.
    if (onAdLoaded) onAdLoaded();
}

// Without a retry an app-open load that failed once would leave the slot empty for the launch.
void AppOpenAdAdapter::ScheduleRetry(std::function<void()> onAdLoaded) {
    if (!AppOpenAdComponent::Instance()) return;
    // The counter is raised before use and capped, so from 0 the first delay is 1 << 1 = 2 s. The
    // fifth is 1 << 5 = 32 s, and later ones stay there. A successful load sets the counter back
    // to 0.
    retryAttempt_ = std::min(retryAttempt_ + 1, kMaxRetryExponent);
    const float delay = static_cast<float>(1 << retryAttempt_);
    ZelvoLogger::Log(fmt::format("App open ad load retry in {} s.", delay));
    retryRoutine_ = RoutineHostExtensions::StartRoutine(
        RoutineHost::RunDelayedRoutine(
            delay,
            [onAdLoaded] {
                // The handle is cleared before LoadAd, because LoadAd calls StopRetry, which would
                // otherwise try to stop the routine that is running this very code.
                retryRoutine_ = {};
                LoadAd(onAdLoaded);
            },
            {}, TimeHelper::UnscaledDeltaTimeFunc()),
        Owner());
}

void AppOpenAdAdapter::StopRetry() {
    if (retryRoutine_.IsRunning()) RoutineHostExtensions::StopRoutine(retryRoutine_, Owner());
    retryRoutine_ = {};
}

// The handlers are stored in the ad itself, so they capture it weakly; a shared pointer would make
// the ad keep itself alive.
void AppOpenAdAdapter::Subscribe(const std::shared_ptr<platform::gma::AppOpenAd>& ad) {
    std::weak_ptr<platform::gma::AppOpenAd> weak = ad;
    ad->OnAdFullScreenContentOpened = [weak] {
        ThreadDispatcher::AddAction([weak] {
            ZelvoLogger::Log("App open ad full screen content opened.");
            ZelvoLoggingCollector::LogAdMobAdShown(QaMediation, "app_open", AppOpenAdUnitId(), ResponseOf(weak.lock()));
            AnswerShow(true);
        });
    };
    ad->OnAdFullScreenContentClosed = [] {
        ThreadDispatcher::AddAction([] {
            ZelvoLogger::Log("App open ad full screen content closed.");
            // The resume cooldown counts from the moment the ad is closed, not from when it
            // opened.
            lastAdShownTime_ = Clock();
            LogEvent(AD_IMPRESSION_EVENT_NAME);
            LoadAd({});
        });
    };
    ad->OnAdFullScreenContentFailed = [](const std::string& error) {
        ThreadDispatcher::AddAction([error] {
            ZelvoLogger::LogWarning("App open ad failed to open full screen content with error : " + error);
            ZelvoLoggingCollector::LogAdMobAdShowFailed(QaMediation, "app_open", AppOpenAdUnitId(), platform::gma::AdError{0, error});
            // A failed show is answered with false before the replacement is loaded. A closed ad
            // needs no answer there, since opening it already gave one.
            AnswerShow(false);
            LoadAd({});
        });
    };
    ad->OnAdClicked = [] {
        ThreadDispatcher::AddAction([] {
            ZelvoLogger::Log("App open ad was clicked.");
            LogEvent(AD_CLICK_EVENT_NAME);
        });
    };
    ad->OnAdImpressionRecorded = [] { ZelvoLogger::Log("App open ad recorded an impression."); };
    ad->OnAdPaid = [weak](const platform::gma::AdValue& value) {
        ZelvoLogger::Log(fmt::format("App open ad paid {0} {1}.", value.Value, value.CurrencyCode));
        ThreadDispatcher::AddAction([weak, value] {
            ZelvoLoggingCollector::LogAdMobAdRevenue(QaMediation, "app_open", AppOpenAdUnitId(), value, ResponseOf(weak.lock()));
        });
    };
}

// The callback is taken out of the static slot before it is called, so it runs at most once and
// may itself start another show without having its new callback wiped.
void AppOpenAdAdapter::AnswerShow(bool opened) {
    auto callback = std::move(showCallback_);
    showCallback_ = nullptr;
    if (callback) callback(opened);
}

void AppOpenAdAdapter::ShowAd(std::function<void(bool)> callback) {
    if (Blocked()) return;
    if (CanShowAd()) {
        ZelvoLogger::Log("Showing app open ad.");
        // The callback waits here until the ad reports that it opened or failed to open, so it
        // must be stored before Show.
        showCallback_ = std::move(callback);
        appOpenAd_->Show();
        return;
    }
    ZelvoLogger::LogError("App open ad cannot be shown!");
    if (callback) callback(false);
    // A missing or expired ad is replaced, else no app-open ad would come again this launch.
    if (ShouldShowAppOpenAd() && !isLoading_ && !retryRoutine_.IsRunning()) {
        // Loading on demand starts the back-off afresh, so a failure here is retried after 2 s
        // instead of the longer delay reached before.
        retryAttempt_ = 0;
        LoadAd({});
    }
}

// Runs when the load begun by Init succeeds, directly or after retries. Start ads need an explicit
// yes from their hook: a missing hook means no, unlike the general and the resume hook.
void AppOpenAdAdapter::TryShowOnStart() {
    if (!ShouldShowAppOpenAd() || !shouldShowOnStartGetter_ || !shouldShowOnStartGetter_()) return;
    const std::optional<engine::DateTime> lastShown = AppOpenAdDateStore::LastShownUtc();
    if (lastShown && onStartShowIntervalInHoursGetter_) {
        // With an interval of 24 hours and a last start ad at 10:00 yesterday, nothing is shown
        // before 10:00 today. With no stored date or no interval hook this check is skipped.
        const int64_t hours = onStartShowIntervalInHoursGetter_();
        if (NowTicks() < lastShown->ticks + hours * engine::TimeSpan::TicksPerHour) return;
    }
    // The date is written only once the ad has really opened, so a failed show does not use up the
    // interval.
    ShowAd([](bool opened) {
        if (!opened) return;
        LogEvent(SHOW_ONSTART_EVENT_NAME);
        AppOpenAdDateStore::SetLastShownUtc(engine::WallClock::UtcNow());
    });
}

void AppOpenAdAdapter::LogEvent(const std::string& name) {
    if (logFirebaseEventAction_) logFirebaseEventAction_(name);
}

// Marks the next return to the app as one that shows no ad. A delay of 0 or less leaves the mark
// until a return uses it up or another call replaces it. SetIsSafeExit also stops an earlier
// timer, so repeated calls do not stack.
void AppOpenAdAdapter::SetSafeExit(float autoResetDelay) {
    SetIsSafeExit(true);
    if (autoResetDelay <= 0) return;
    if (!AppOpenAdComponent::Instance()) return;  // no component (not started or blocked): no automatic reset
    safeExitAutoResetRoutine_ = RoutineHostExtensions::StartRoutine(
        RoutineHost::RunDelayedRoutine(
            autoResetDelay,
            [] {
                // Cleared first so that SetIsSafeExit does not try to stop the routine it is being
                // called from.
                safeExitAutoResetRoutine_ = {};
                SetIsSafeExit(false);
                ZelvoLogger::Log("SafeExitAutoResetRoutine was called.");
            },
            {}, TimeHelper::UnscaledDeltaTimeFunc()),
        Owner());
}

void AppOpenAdAdapter::SetIsSafeExit(bool value) {
    isSafeExit_ = value;
    if (safeExitAutoResetRoutine_.IsRunning()) RoutineHostExtensions::StopRoutine(safeExitAutoResetRoutine_, Owner());
    safeExitAutoResetRoutine_ = {};
    ZelvoLogger::Log(fmt::format("IsSafeExit: {}", value ? "True" : "False"));
}

void AppOpenAdAdapter::OnApplicationPaused() {
    ZelvoLogger::Log("Application Paused");
    lastExitTime_ = Clock();
    ZelvoLogger::Log(fmt::format("lastexittime {}", lastExitTime_));
}

// Goes through the reasons for not showing in a fixed order, and the first that applies ends the
// call. The order matters for the safe-exit mark, which is used up only when the earlier checks
// let the call through.
void AppOpenAdAdapter::OnAppStateChanged(platform::gma::AppState state) {
    if (!isInitialized_) {
        ZelvoLogger::LogError("AppOpenAdAdapter --> not initialized yet!");
        return;
    }
    if (!ShouldShowAppOpenAd() || (shouldShowOnResumeGetter_ && !shouldShowOnResumeGetter_())) return;
    const bool foreground = state == platform::gma::AppState::Foreground;
    ZelvoLogger::Log(fmt::format("App State changed to : {}", foreground ? "Foreground" : "Background"));
    if (!foreground) return;
    if (isWatchingAds_) {
        ZelvoLogger::Log("Player is already watching ads, do not show the app open ad.");
        return;
    }
    if (isSafeExit_) {
        ZelvoLogger::Log("Player previously exited safely, do not show the app open ad.");
        // The mark covers a single return; clearing it also cancels the automatic reset.
        SetIsSafeExit(false);
        return;
    }
    const float now = Clock();
    ZelvoLogger::Log(fmt::format("FOREGROUNDAPP AT {}LATESTEXITTIME : {}", now, lastExitTime_));
    // With an interval of 10 s, a pause at 100 and a return at 106 gives 6 < 10 and shows nothing.
    if (safeExitIntervalInSecondsGetter_ && now - lastExitTime_ < safeExitIntervalInSecondsGetter_()) {
        ZelvoLogger::Log("Player returned very fast, do not show the app open ad.");
        return;
    }
    // lastAdShownTime_ starts at 0, so before the first ad has closed the cooldown runs from app
    // startup: with 60 s, a return at 45 s shows nothing.
    if (onResumeShowIntervalInSecondsGetter_ && now - lastAdShownTime_ < onResumeShowIntervalInSecondsGetter_()) {
        ZelvoLogger::Log("Still in cooldown, do not show the app open ad.");
        return;
    }
    ShowAd([](bool opened) {
        if (opened) LogEvent(SHOW_ONRESUME_EVENT_NAME);
    });
}

// Static state outlives a single test, so a new static field needs its reset here as well.
void AppOpenAdAdapter::ResetForTests() {
    isInitialized_ = isWatchingAds_ = isSafeExit_ = isLoading_ = false;
    retryAttempt_ = 0;
    expireTicksUtc_ = 0;
    lastAdShownTime_ = lastExitTime_ = 0;
    appOpenAd_.reset();
    showCallback_ = nullptr;
    safeExitAutoResetRoutine_ = {};
    retryRoutine_ = {};
    shouldShowAppOpenAdGetter_ = shouldShowOnStartGetter_ = shouldShowOnResumeGetter_ = nullptr;
    onStartShowIntervalInHoursGetter_ = onResumeShowIntervalInSecondsGetter_ = safeExitIntervalInSecondsGetter_ = nullptr;
    logFirebaseEventAction_ = nullptr;
    AppOpenAdComponent::ResetForTests();
}

}  // namespace kit
