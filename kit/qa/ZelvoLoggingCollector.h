#pragma once
// Builds the typed QA messages at the points where the kit's services act, and hands them to
// the delivery service. Every recording does nothing while QA logging is off. Any thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "kit/core/InitializationResult.h"
#include "kit/core/SdkInitResult.h"
#include "kit/qa/LogMessage.h"
#include "platform/gma/AdError.h"
#include "platform/gma/AdValue.h"
#include "platform/gma/ResponseInfo.h"
#include "platform/max/MaxAdInfo.h"
#include "platform/max/MaxErrorInfo.h"

namespace kit {

class ZelvoLoggingCollector {
public:
    static constexpr size_t MaxUniqueErrorsPerSession = 100;
    static constexpr size_t MaxStackTraceLength = 4000;
    static constexpr int StartupStallTimeoutMs = 30000;

    static void LogSdkInitSuccess(std::string_view sdkType);
    static void LogSdkInitFailure(std::string_view sdkType, std::string_view errorMessage);
    static void LogConsentResult(std::string_view outcome, std::string_view umpStatus, std::string_view gdprType,
                                 bool canRequestAds, int64_t durationMs, std::optional<std::string> error);

    // The ad facade around every full-screen show request; `blockReason` none when it can be served.
    static void LogAdShowRequested(std::optional<std::string> mediation, std::string_view adType,
                                   std::optional<std::string> blockReason);
    static void LogAdShowResult(std::optional<std::string> mediation, std::string_view adType, bool shown);
    // Ad blocking: each network, type and index once until QA logging is switched off; the
    // configuration error once.
    static void LogAdBlocked(std::string_view network, std::string_view adType, int adIndex, std::string_view reason,
                             std::string_view deviceModel, int ramMb);
    static void LogAdBlockConfigError(std::string_view error);
    static void ResetAdBlockLogs();
    // The start-up: each finished step, the end, and one stall report 30 s after the begin.
    static void OnStartupBegin(const std::vector<std::string>& sdkIds);
    static void LogStartupStep(const SdkInitResult& result);
    static void OnStartupComplete(const InitializationResult* result);
    static void LogRemoteConfigWaitTimeout(int timeoutMs);

    static void LogAnalyticsEvent(std::string_view eventName, bool firebaseReady,
                                  const std::vector<std::pair<std::string, RemoteValue>>& parameters);
    static void LogAnalyticsUserProperty(std::string_view propertyName, std::string_view value, bool firebaseReady);

    // The monitor's records: written whether or not QA logging is on (the monitor exists only
    // while it is).
    static void LogAppPaused();
    static void LogAppResumed(double pausedSeconds);
    static void LogHeartbeat(double fps);
    // What a heartbeat tells of the ads; the ad service, above the QA log, registers where it is
    // read. Unregistered, nothing is loaded.
    struct AdReadiness {
        std::optional<bool> interstitialLoaded;
        bool rewardedReady = false;
        bool bannerVisible = false;
    };
    static std::function<AdReadiness()>& AdReadinessSource();

    // The remote-configuration values before and after every fetch.
    static void OnRemoteConfigDefaultsLoaded();
    static void OnRemoteConfigLoggingEnabled();
    static std::optional<LogData> CaptureRemoteConfigSnapshot();
    static void LogRemoteConfigSnapshot(const std::optional<LogData>& beforeFetch, bool success);
    static void ResetRemoteConfigSnapshots();
    // The remote configuration's current parameters, which it registers; unregistered, none.
    static std::function<LogData()>& RemoteConfigParametersSource();

    static void SetMonitorEnabled(bool enabled);

    // AdMob ad events of the AdMob adapters (`mediation` "admob-mediation", "admob-backfill", ...).
    static void LogAdMobAdLoaded(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                 const std::optional<platform::gma::ResponseInfo>& responseInfo);
    static void LogAdMobAdLoadFailed(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                     const std::optional<platform::gma::AdError>& error);
    static void LogAdLoadFailure(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                 std::optional<std::string> errorCode, std::optional<std::string> errorMessage);
    static void LogAdMobAdShown(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                const std::optional<platform::gma::ResponseInfo>& responseInfo);
    static void LogAdMobAdShowFailed(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                     const std::optional<platform::gma::AdError>& error);
    static void LogAdMobAdRevenue(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                  const std::optional<platform::gma::AdValue>& adValue,
                                  const std::optional<platform::gma::ResponseInfo>& responseInfo);

    // MAX ad events of the MAX adapters (mediation "max"); the infos may be absent.
    static void LogMaxAdLoaded(std::string_view adType, std::string_view adUnitId, const platform::max::MaxAdInfo* adInfo);
    static void LogMaxAdLoadFailed(std::string_view adType, std::string_view adUnitId, const platform::max::MaxErrorInfo* errorInfo);
    static void LogMaxAdShown(std::string_view adType, std::string_view adUnitId, const platform::max::MaxAdInfo* adInfo);
    static void LogMaxAdShowFailed(std::string_view adType, std::string_view adUnitId, const platform::max::MaxErrorInfo* errorInfo,
                                   const platform::max::MaxAdInfo* adInfo);
    // A missing `adType` comes from the ad format: "INTER", "REWARDED", else "banner".
    static void LogMaxAdRevenue(std::string_view adUnitId, const platform::max::MaxAdInfo* adInfo,
                                std::optional<std::string> adType);

    // The engine's errors and exceptions, at most 100 distinct ones until capture is switched off.
    static void SetErrorCaptureEnabled(bool enabled);
    static void OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    static void AddMessage(std::shared_ptr<const LogMessage> message);
    static void ResetForTests();
};

}  // namespace kit
