/*
 * Turns app events (SDK starts, consent, ads, analytics, Remote Config fetches, engine errors)
 * into QA messages and hands them to LogDeliveryService through AddMessage. Many methods return
 * early while logging is off, and the service tests the switch again. State that outlives a call
 * sits in function-local statics: sets that suppress repeats, the last Remote Config values and
 * the start-up subscription. In the other direction LogDeliveryService switches error capture and
 * the monitor, and resets the sets and snapshots when logging stops.
 */
#include "kit/qa/ZelvoLoggingCollector.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>
#include <set>

#include "engine/io/Application.h"
#include "engine/io/Profiler.h"
#include "engine/tasks/Task.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/AdLogMessage.h"
#include "kit/qa/QaLogMessage.h"
#include "kit/qa/QaMonitor.h"
#include "kit/qa/RemoteConfigSnapshotMessage.h"
#include "kit/qa/SdkInitMessage.h"
#include "kit/qa/SecretMask.h"

namespace kit {
namespace {

// The lock guards the reported lines and the subscription against log lines and switch changes
// that overlap.
struct ErrorCapture {
    std::mutex lock;
    std::set<std::string> sent;
    // Zero means not subscribed to the engine log.
    int listener = 0;
};

ErrorCapture& Errors() {
    static ErrorCapture capture;
    return capture;
}

// Remembers which blocks were reported, so that an ad requested again and again gives one message
// per logging period.
struct AdBlockLog {
    std::mutex lock;
    std::set<std::string> sent;
    bool configErrorSent = false;
};

AdBlockLog& AdBlocks() {
    static AdBlockLog log;
    return log;
}

// A missing text becomes a default RemoteValue rather than an empty string.
RemoteValue OptionalText(const std::optional<std::string>& text) { return text ? RemoteValue(*text) : RemoteValue(); }

bool On() { return LogDeliveryService::LogDeliveryServiceEnabled(); }

// Numbers the snapshots and keeps the values the next comparison can start from.
struct Snapshots {
    std::mutex lock;
    int nextFetchNo = 0;
    bool defaultsLoaded = false;
    // Unset until a baseline or a first snapshot exists.
    std::optional<LogData> last;
};

Snapshots& Rc() {
    static Snapshots s;
    return s;
}

// Links OnStartupBegin, OnStartupComplete and the delayed StallCheck; a subscription of zero means
// none.
struct Startup {
    bool complete = false;
    int subscription = 0;
};

Startup& Steps() {
    static Startup s;
    return s;
}

// {"a", "b"} with ", " gives "a, b"; an empty list gives an empty string.
std::string Join(const std::vector<std::string>& ids, const char* separator) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : separator) + id;
    return out;
}

// tolower is undefined for negative char values, hence the cast.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ReachabilityName(engine::NetworkReachability r) {
    switch (r) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
        default: return "NotReachable";
    }
}

// With no source set the result is an empty map. An exception from the source passes through, and
// the callers catch it.
LogData CollectedRemoteConfigValues() {
    const auto& source = ZelvoLoggingCollector::RemoteConfigParametersSource();
    return source ? source() : LogData{};
}

// Rounded to one decimal, halves to even.
double OneDecimal(double value) { return std::nearbyint(value * 10) / 10; }

// Does not test the switch itself: callers without their own test, such as LogAppPaused, rely on
// the service dropping the message.
void Record(const char* event, const char* category, const char* severity, std::string description, LogData data = {}) {
    ZelvoLoggingCollector::AddMessage(
        std::make_shared<QaLogMessage>(event, category, severity, std::move(description), std::move(data)));
}

// The ids are taken by value because the coroutine outlives the call, and a reference to the
// caller's list could dangle across the delay.
engine::Task<> StallCheck(std::vector<std::string> ids) {
    co_await engine::Delay(ZelvoLoggingCollector::StartupStallTimeoutMs);
    // By now start-up may have finished or logging may have been turned off.
    if (Steps().complete || !On()) co_return;
    std::vector<std::string> waiting;
    for (const auto& id : ids) {
        auto result = ZelvoThirdPartyInitiator::GetSdkResult(id);
        using S = SdkInitializationState;
        // A step with no result yet counts as waiting, as does one in a state other than the three
        // final ones.
        if (!result || (result->State != S::Completed && result->State != S::Failed && result->State != S::Skipped))
            waiting.push_back(id);
    }
    Record("STARTUP_STALLED", "startup", "ERROR",
           fmt::format("Startup not finished after {}s, waiting: {}", ZelvoLoggingCollector::StartupStallTimeoutMs / 1000,
                       Join(waiting, ", ")),
           {{"waitingSteps", Join(waiting, ",")}});
}

std::string CollectorWord(bool b) { return b ? "True" : "False"; }

}  // namespace

// The messages built here all leave through this method; the service then handles the change of
// thread, the echo and the buffering.
void ZelvoLoggingCollector::AddMessage(std::shared_ptr<const LogMessage> message) {
    LogDeliveryService::Instance().AddMessage(std::move(message));
}

void ZelvoLoggingCollector::LogSdkInitSuccess(std::string_view sdkType) {
    if (!On()) return;
    AddMessage(std::make_shared<SdkInitMessage>(std::string(sdkType), true, ""));
}

// Writes its own error line besides the service's echo. Both carry the tag that OnEngineLog
// ignores, so neither is captured again as an "ERROR_LOG".
void ZelvoLoggingCollector::LogSdkInitFailure(std::string_view sdkType, std::string_view errorMessage) {
    if (!On()) return;
    ZelvoLogger::LogError("[ZelvoSdkCheck] " + std::string(sdkType) + " SDK initialization failed: " + std::string(errorMessage));
    AddMessage(std::make_shared<SdkInitMessage>(std::string(sdkType), false, std::string(errorMessage)));
}

// Severity follows canRequestAds alone: a flow that ended with an error but still permits ads is
// "INFO", and a refusal without an error is "WARN".
void ZelvoLoggingCollector::LogConsentResult(std::string_view outcome, std::string_view umpStatus, std::string_view gdprType,
                                             bool canRequestAds, int64_t durationMs, std::optional<std::string> error) {
    if (!On()) return;
    std::string description = "Consent flow " + std::string(outcome) + ": ump=" + std::string(umpStatus) +
                              " gdpr=" + std::string(gdprType) + " canRequestAds=" + CollectorWord(canRequestAds);
    if (error) description += " error=" + *error;
    LogData data{{"outcome", std::string(outcome)},     {"umpStatus", std::string(umpStatus)},
                 {"gdprType", std::string(gdprType)},   {"canRequestAds", canRequestAds},
                 {"durationMs", durationMs},            {"errorMessage", error ? RemoteValue(*error) : RemoteValue()}};
    AddMessage(std::make_shared<QaLogMessage>("CONSENT_RESULT", "consent", canRequestAds ? "INFO" : "WARN", description,
                                              std::move(data)));
}

// Readiness is derived from blockReason: no reason means ready. With "no fill" for "rewarded" the
// text is "rewarded show requested, not ready: no fill" and ready is false.
void ZelvoLoggingCollector::LogAdShowRequested(std::optional<std::string> mediation, std::string_view adType,
                                               std::optional<std::string> blockReason) {
    if (!On()) return;
    const std::string type(adType);
    const std::string description =
        blockReason ? type + " show requested, not ready: " + *blockReason : type + " show requested, ready";
    LogData data{{"adType", type}, {"mediation", OptionalText(mediation)}, {"ready", !blockReason}, {"reason", OptionalText(blockReason)}};
    AddMessage(std::make_shared<QaLogMessage>("AD_SHOW_REQUESTED", "ad_request", "INFO", description, std::move(data)));
}

// Records the answer the game received; a false answer is still "INFO".
void ZelvoLoggingCollector::LogAdShowResult(std::optional<std::string> mediation, std::string_view adType, bool shown) {
    if (!On()) return;
    const std::string type(adType);
    LogData data{{"adType", type}, {"mediation", OptionalText(mediation)}, {"shown", shown}};
    AddMessage(std::make_shared<QaLogMessage>("AD_SHOW_RESULT", "ad_request", "INFO",
                                              type + " show result returned to game: " + CollectorWord(shown), std::move(data)));
}

// Reports a network, ad type and index once until ResetAdBlockLogs; "admob", "banner" and 0 make
// the key "admob|banner|0". Reason, model and memory are not part of it, so a changed reason gives
// no second message.
void ZelvoLoggingCollector::LogAdBlocked(std::string_view network, std::string_view adType, int adIndex, std::string_view reason,
                                         std::string_view deviceModel, int ramMb) {
    // Tested before the key is inserted, so a block seen while logging is off does not use up its
    // one report.
    if (!On()) return;
    {
        AdBlockLog& log = AdBlocks();
        std::lock_guard lock(log.lock);
        // Lookup and insertion are one step under the lock, so two threads cannot both find the
        // key new.
        if (!log.sent.insert(std::string(network) + "|" + std::string(adType) + "|" + std::to_string(adIndex)).second) return;
    }
    const std::string description = std::string(network) + " " + std::string(adType) + " blocked on this device (" +
                                    std::string(reason) + "): model=" + std::string(deviceModel) + " ram=" +
                                    std::to_string(ramMb) + "MB";
    LogData data{{"network", std::string(network)}, {"adType", std::string(adType)},      {"adIndex", int64_t(adIndex)},
                 {"reason", std::string(reason)},   {"deviceModel", std::string(deviceModel)}, {"ramMb", int64_t(ramMb)}};
    AddMessage(std::make_shared<QaLogMessage>("AD_BLOCKED", "adblock", "WARN", description, std::move(data)));
}

// One message until the reset, whatever the text: a second, different error is not reported.
void ZelvoLoggingCollector::LogAdBlockConfigError(std::string_view error) {
    if (!On()) return;
    {
        AdBlockLog& log = AdBlocks();
        std::lock_guard lock(log.lock);
        if (log.configErrorSent) return;
        log.configErrorSent = true;
    }
    AddMessage(std::make_shared<QaLogMessage>("AD_BLOCK_CONFIG_ERROR", "adblock", "ERROR",
                                              "Ad block list could not be read, nothing is blocked: " + std::string(error),
                                              LogData{{"errorMessage", std::string(error)}}));
}

// Disable calls this, so the next logging period reports blocks afresh.
void ZelvoLoggingCollector::ResetAdBlockLogs() {
    AdBlockLog& log = AdBlocks();
    std::lock_guard lock(log.lock);
    log.sent.clear();
    log.configErrorSent = false;
}

// Subscribes to step results and arms the stall timer. With logging off neither happens, so
// switching it on midway yields no step messages for that start-up.
void ZelvoLoggingCollector::OnStartupBegin(const std::vector<std::string>& sdkIds) {
    if (!On()) return;
    Steps().complete = false;
    // A repeated begin replaces the old subscription; otherwise a step would be logged twice.
    if (Steps().subscription) ZelvoThirdPartyInitiator::OnSdkInitialized.Remove(Steps().subscription);
    Steps().subscription = ZelvoThirdPartyInitiator::OnSdkInitialized.Add(&LogStartupStep);
    // Left to run by itself; start-up does not wait for it.
    StallCheck(sdkIds);
}

void ZelvoLoggingCollector::LogStartupStep(const SdkInitResult& result) {
    if (!On()) return;
    using S = SdkInitializationState;
    // Intermediate states are passed over, so a step is logged when it completes, fails or is
    // skipped.
    if (result.State != S::Completed && result.State != S::Failed && result.State != S::Skipped) return;
    const bool failed = result.State == S::Failed;
    // Seconds to whole milliseconds, cut off: 1.2349 s gives 1234 here, while the description
    // rounds to 1235.
    const int64_t ms = int64_t(result.InitializationDuration * 1000);
    std::string description =
        fmt::format("{} {} in {:.0f}ms", result.SdkId, Lower(ToString(result.State)), result.InitializationDuration * 1000);
    if (failed) description += ": " + result.ExceptionMessage();
    Record("STARTUP_STEP", "startup", failed ? "ERROR" : "INFO", std::move(description),
           {{"step", result.SdkId},
            {"state", std::string(ToString(result.State))},
            {"durationMs", ms},
            {"errorMessage", failed ? RemoteValue(result.ExceptionMessage()) : RemoteValue()}});
}

void ZelvoLoggingCollector::OnStartupComplete(const InitializationResult* result) {
    // The state is updated before the switch is tested, because logging may have been turned off
    // since OnStartupBegin: the subscription must go and StallCheck must see the end in either
    // case.
    Steps().complete = true;
    if (Steps().subscription) ZelvoThirdPartyInitiator::OnSdkInitialized.Remove(Steps().subscription);
    Steps().subscription = 0;
    // A null result still ends the start-up above but gives no message.
    if (!On() || !result) return;
    const auto failed = result->FailedSdks();
    // Failed steps alone raise the severity; skipped ones are listed in the data.
    Record("STARTUP_COMPLETE", "startup", failed.empty() ? "INFO" : "WARN",
           fmt::format("Startup finished in {:.1f}s, failed: {}", result->TotalDuration, failed.empty() ? "none" : Join(failed, ", ")),
           {{"durationMs", int64_t(result->TotalDuration * 1000)},
            {"failedSteps", Join(failed, ",")},
            {"skippedSteps", Join(result->SkippedSdks(), ",")}});
}

void ZelvoLoggingCollector::LogRemoteConfigWaitTimeout(int timeoutMs) {
    if (!On()) return;
    Record("REMOTE_CONFIG_WAIT_TIMEOUT", "startup", "WARN",
           fmt::format("Remote Config not ready after {}ms; continuing without the first fetch", timeoutMs),
           {{"timeoutMs", int64_t(timeoutMs)}});
}

// Parameters become map entries: nameless ones are left out, and with a repeated name the last
// value wins.
void ZelvoLoggingCollector::LogAnalyticsEvent(std::string_view eventName, bool firebaseReady,
                                              const std::vector<std::pair<std::string, RemoteValue>>& parameters) {
    if (!On()) return;
    LogData data;
    for (const auto& [name, value] : parameters)
        if (!name.empty()) data[name] = value;
    // Written last, so it replaces a parameter of the same name.
    data["firebaseReady"] = firebaseReady;
    Record("ANALYTICS_EVENT", "analytics", firebaseReady ? "INFO" : "WARN", std::string(eventName), std::move(data));
}

void ZelvoLoggingCollector::LogAnalyticsUserProperty(std::string_view propertyName, std::string_view value, bool firebaseReady) {
    if (!On()) return;
    Record("ANALYTICS_USER_PROPERTY", "analytics", firebaseReady ? "INFO" : "WARN", std::string(propertyName),
           {{"value", std::string(value)}, {"firebaseReady", firebaseReady}});
}

void ZelvoLoggingCollector::LogAppPaused() { Record("APP_PAUSED", "app", "INFO", "App paused"); }

void ZelvoLoggingCollector::LogAppResumed(double pausedSeconds) {
    // Whole seconds in the text, one decimal in the data: 12.34 gives "12s" and 12.3.
    Record("APP_RESUMED", "app", "INFO", fmt::format("App resumed after {:.0f}s", pausedSeconds),
           {{"pausedSeconds", OneDecimal(pausedSeconds)}});
}

// QaMonitor passes the average frame rate of its window; readiness, memory and network are read at
// the moment of the call.
void ZelvoLoggingCollector::LogHeartbeat(double fps) {
    // Without a source the defaults of AdReadiness are reported.
    const AdReadiness ads = AdReadinessSource() ? AdReadinessSource()() : AdReadiness{};
    const std::optional<bool> interstitialLoaded = ads.interstitialLoaded;
    const bool rewardedReady = ads.rewardedReady;
    const bool bannerVisible = ads.bannerVisible;
    // Bytes to units of 1024 x 1024: 314572800 gives 300.
    const int64_t memoryMb = engine::Profiler::GetTotalAllocatedMemoryLong() / 1048576;
    const std::string internet = ReachabilityName(engine::Application::internetReachability());
    // Has three outcomes: an unknown interstitial state leaves nothing after "interLoaded=" and
    // goes into the data as a default RemoteValue.
    auto word = [](std::optional<bool> b) { return !b ? std::string() : *b ? std::string("True") : std::string("False"); };
    Record("HEARTBEAT", "health", "INFO",
           fmt::format("fps={:.0f} memory={}MB interLoaded={} rewarded={} internet={}", fps, memoryMb, word(interstitialLoaded),
                       word(rewardedReady), internet),
           {{"fps", OneDecimal(fps)},
            {"memoryMb", memoryMb},
            {"interstitialLoaded", interstitialLoaded ? RemoteValue(*interstitialLoaded) : RemoteValue()},
            {"rewardedReady", rewardedReady},
            {"bannerVisible", bannerVisible},
            {"internet", internet}});
}

// Returned by reference so that other code can assign the function. The local static is built on
// first use, so assignment does not depend on the order of static initialisation.
std::function<ZelvoLoggingCollector::AdReadiness()>& ZelvoLoggingCollector::AdReadinessSource() {
    static std::function<AdReadiness()> source;
    return source;
}

// The function assigned here can run while the snapshot lock is held, so it must not call back
// into methods that take that lock: std::mutex is not recursive.
std::function<LogData()>& ZelvoLoggingCollector::RemoteConfigParametersSource() {
    static std::function<LogData()> source;
    return source;
}

// Recorded even while logging is off, so that a later switch-on knows there are values to read.
void ZelvoLoggingCollector::OnRemoteConfigDefaultsLoaded() {
    std::lock_guard lock(Rc().lock);
    Rc().defaultsLoaded = true;
}

void ZelvoLoggingCollector::OnRemoteConfigLoggingEnabled() {
    try {
        std::lock_guard lock(Rc().lock);
        // A baseline is taken when none exists, so a repeated switch-on keeps the values of the
        // last fetch. Before the defaults are loaded none is taken, and a snapshot then needs its
        // before values from the caller.
        if (Rc().defaultsLoaded && !Rc().last) Rc().last = CollectedRemoteConfigValues();
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] OnRemoteConfigLoggingEnabled error: {}", e.what()));
    }
}

// An empty result, from logging being off or the source throwing, is accepted by
// LogRemoteConfigSnapshot, which falls back to the last values.
std::optional<LogData> ZelvoLoggingCollector::CaptureRemoteConfigSnapshot() {
    if (!On()) return std::nullopt;
    try {
        return CollectedRemoteConfigValues();
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] CaptureRemoteConfigSnapshot error: {}", e.what()));
        return std::nullopt;
    }
}

// Pairs the values before a fetch with those after it and remembers the outcome. With {a=1}
// before, a successful fetch giving {a=2} makes snapshot "0" and leaves {a=2} as last. A failed
// fetch without beforeFetch then makes snapshot "1" with {a=2} before and an empty after, and last
// stays {a=2}.
void ZelvoLoggingCollector::LogRemoteConfigSnapshot(const std::optional<LogData>& beforeFetch, bool success) {
    if (!On()) return;
    try {
        // Read before the lock is taken, so the source does not run under it here.
        LogData after = success ? CollectedRemoteConfigValues() : LogData{};
        std::shared_ptr<RemoteConfigSnapshotMessage> message;
        {
            std::lock_guard lock(Rc().lock);
            // The caller's values win over the remembered ones.
            const std::optional<LogData> before = beforeFetch ? beforeFetch : Rc().last;
            if (!before) {
                ZelvoLogger::LogWarning(fmt::format("[ZelvoSdkCheck] RemoteConfig snapshot skipped: no before values (success={})",
                                                    success ? "True" : "False"));
                return;
            }
            // The number advances when a message is made, so skipped calls leave no gap.
            message = std::make_shared<RemoteConfigSnapshotMessage>(std::to_string(Rc().nextFetchNo++), *before, after);
            Rc().last = success ? after : *before;
        }
        AddMessage(std::move(message));
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] LogRemoteConfigSnapshot error: {}", e.what()));
    }
}

// Numbering restarts at 0 and the baseline goes, but defaultsLoaded stays, so the next switch-on
// can take a new baseline at once.
void ZelvoLoggingCollector::ResetRemoteConfigSnapshots() {
    std::lock_guard lock(Rc().lock);
    Rc().nextFetchNo = 0;
    Rc().last.reset();
}

void ZelvoLoggingCollector::SetMonitorEnabled(bool enabled) { QaMonitor::SetEnabled(enabled); }

namespace {

// Fills the fields the ad messages share; the caller adds network, latency, error or revenue where
// it has them.
std::shared_ptr<AdLogMessage> AdMessage(std::string eventType, std::string_view mediation, std::string_view adType,
                                        std::string_view adUnitId) {
    auto m = std::make_shared<AdLogMessage>(std::move(eventType));
    m->mediation = std::string(mediation);
    m->adType = std::string(adType);
    m->adUnit = std::string(adUnitId);
    return m;
}

}  // namespace

// Without response info the message still goes out, lacking network and latency.
void ZelvoLoggingCollector::LogAdMobAdLoaded(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                             const std::optional<platform::gma::ResponseInfo>& responseInfo) {
    if (!On()) return;
    auto m = AdMessage("LOADED", mediation, adType, adUnitId);
    if (responseInfo) {
        m->network = responseInfo->AdSourceName;
        m->latencyMs = responseInfo->LatencyMillis;
    }
    AddMessage(std::move(m));
}

// No switch test here, since LogAdLoadFailure makes it. A missing error gives neither code nor
// message.
void ZelvoLoggingCollector::LogAdMobAdLoadFailed(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                                 const std::optional<platform::gma::AdError>& error) {
    LogAdLoadFailure(mediation, adType, adUnitId, error ? std::optional(std::to_string(error->Code)) : std::nullopt,
                     error ? std::optional(error->GetMessage()) : std::nullopt);
}

// Shared end of the AdMob and MAX load failures; the code arrives as text, already converted by
// those callers.
void ZelvoLoggingCollector::LogAdLoadFailure(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                             std::optional<std::string> errorCode, std::optional<std::string> errorMessage) {
    if (!On()) return;
    auto m = AdMessage("LOAD_FAILED", mediation, adType, adUnitId);
    m->errorCode = std::move(errorCode);
    m->errorMessage = std::move(errorMessage);
    AddMessage(std::move(m));
}

void ZelvoLoggingCollector::LogAdMobAdShown(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                            const std::optional<platform::gma::ResponseInfo>& responseInfo) {
    if (!On()) return;
    auto m = AdMessage("SHOWN", mediation, adType, adUnitId);
    if (responseInfo) m->network = responseInfo->AdSourceName;
    AddMessage(std::move(m));
}

void ZelvoLoggingCollector::LogAdMobAdShowFailed(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                                 const std::optional<platform::gma::AdError>& error) {
    if (!On()) return;
    auto m = AdMessage("SHOW_FAILED", mediation, adType, adUnitId);
    if (error) {
        m->errorCode = std::to_string(error->Code);
        m->errorMessage = error->GetMessage();
    }
    AddMessage(std::move(m));
}

void ZelvoLoggingCollector::LogAdMobAdRevenue(std::string_view mediation, std::string_view adType, std::string_view adUnitId,
                                              const std::optional<platform::gma::AdValue>& adValue,
                                              const std::optional<platform::gma::ResponseInfo>& responseInfo) {
    // Without a value there is no revenue to report, so no message is made.
    if (!On() || !adValue) return;
    auto m = AdMessage("REVENUE", mediation, adType, adUnitId);
    if (responseInfo) m->network = responseInfo->AdSourceName;
    // The value counts millionths of the currency unit: 2500 gives 0.0025.
    m->revenue = double(adValue->Value) / 1000000.0;
    // "USD" is used when the currency code is empty.
    m->currency = adValue->CurrencyCode.empty() ? "USD" : adValue->CurrencyCode;
    m->Data["revenuePrecision"] = std::string(platform::gma::AdValue::PrecisionName(adValue->Precision));
    AddMessage(std::move(m));
}

// A null adInfo is allowed; the message then has ad type and unit but no network, placement or
// latency.
void ZelvoLoggingCollector::LogMaxAdLoaded(std::string_view adType, std::string_view adUnitId, const platform::max::MaxAdInfo* adInfo) {
    if (!On()) return;
    auto m = AdMessage("LOADED", "max", adType, adUnitId);
    if (adInfo) {
        m->network = adInfo->NetworkName;
        m->placement = adInfo->Placement;
        m->latencyMs = adInfo->LatencyMillis;
    }
    AddMessage(std::move(m));
}

void ZelvoLoggingCollector::LogMaxAdLoadFailed(std::string_view adType, std::string_view adUnitId,
                                               const platform::max::MaxErrorInfo* errorInfo) {
    LogAdLoadFailure("max", adType, adUnitId, errorInfo ? std::optional(std::to_string(errorInfo->Code)) : std::nullopt,
                     errorInfo ? std::optional(errorInfo->Message) : std::nullopt);
}

void ZelvoLoggingCollector::LogMaxAdShown(std::string_view adType, std::string_view adUnitId, const platform::max::MaxAdInfo* adInfo) {
    if (!On()) return;
    auto m = AdMessage("SHOWN", "max", adType, adUnitId);
    if (adInfo) {
        m->network = adInfo->NetworkName;
        m->placement = adInfo->Placement;
    }
    AddMessage(std::move(m));
}

// The two pointers are tested separately, so the message can carry error details, ad details, both
// or neither.
void ZelvoLoggingCollector::LogMaxAdShowFailed(std::string_view adType, std::string_view adUnitId,
                                               const platform::max::MaxErrorInfo* errorInfo, const platform::max::MaxAdInfo* adInfo) {
    if (!On()) return;
    auto m = AdMessage("SHOW_FAILED", "max", adType, adUnitId);
    if (adInfo) {
        m->network = adInfo->NetworkName;
        m->placement = adInfo->Placement;
    }
    if (errorInfo) {
        m->errorCode = std::to_string(errorInfo->Code);
        m->errorMessage = errorInfo->Message;
    }
    AddMessage(std::move(m));
}

void ZelvoLoggingCollector::LogMaxAdRevenue(std::string_view adUnitId, const platform::max::MaxAdInfo* adInfo,
                                            std::optional<std::string> adType) {
    if (!On()) return;
    const std::string format = adInfo ? adInfo->AdFormat : std::string();
    // An explicit adType wins. Otherwise "INTER" gives "interstitial", "REWARDED" gives
    // "rewarded", and the rest, including a null adInfo, gives "banner".
    const std::string type = adType ? *adType : format == "INTER" ? "interstitial" : format == "REWARDED" ? "rewarded" : "banner";
    auto m = AdMessage("REVENUE", "max", type, adUnitId);
    if (adInfo) {
        m->network = adInfo->NetworkName;
        m->placement = adInfo->Placement;
        // Stored as it comes, whereas the AdMob value is divided by a million.
        m->revenue = adInfo->Revenue;
        m->Data["revenuePrecision"] = adInfo->RevenuePrecision;
    }
    m->currency = "USD";
    AddMessage(std::move(m));
}

// Switching on again replaces the listener, so one line is not captured twice, and keeps the
// reported keys. Switching off forgets them, so the next logging period can report the same errors
// again.
void ZelvoLoggingCollector::SetErrorCaptureEnabled(bool enabled) {
    ErrorCapture& e = Errors();
    std::lock_guard lock(e.lock);
    if (e.listener) engine::Log::RemoveListener(e.listener);
    e.listener = 0;
    if (enabled) {
        // The stack trace is passed as empty, so lines captured this way are told apart by message
        // alone.
        e.listener = engine::Log::AddListener([](const engine::LogEntry& entry) { OnEngineLog(entry.message, "", entry.type); });
    } else {
        e.sent.clear();
    }
}

// A line must pass four filters to become a message: error or exception type, no QA tag, room
// under the session limit, and a key not seen before.
void ZelvoLoggingCollector::OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    // Lines of the QA log itself are left out: the echo of a failed SDK start is an error line
    // and, if captured, would become another message.
    if (condition.find("[ZelvoSdkCheck]") != std::string::npos) return;
    // The message plus the first stack line: equal texts from different places count as two
    // errors, while a difference deeper in the stack does not. Without a line break the whole
    // trace is used.
    const std::string key = condition + "|" + stackTrace.substr(0, stackTrace.find('\n'));
    {
        ErrorCapture& e = Errors();
        std::lock_guard lock(e.lock);
        // The size is tested first, so a full set stops growing and later errors are dropped until
        // capture is switched off.
        if (e.sent.size() >= MaxUniqueErrorsPerSession || !e.sent.insert(key).second) return;
    }
    // Engine lines may quote a request with its credentials: they never reach the QA back end.
    LogData data{{"logType", std::string(type == engine::LogType::Error ? "Error" : "Exception")},
                 {"stackTrace", SecretMask::Mask(stackTrace.substr(0, MaxStackTraceLength))}};
    AddMessage(std::make_shared<QaLogMessage>("ERROR_LOG", "error", "ERROR", SecretMask::Mask(condition), std::move(data)));
}

void ZelvoLoggingCollector::ResetForTests() {
    SetErrorCaptureEnabled(false);
    ResetAdBlockLogs();
    ResetRemoteConfigSnapshots();
    {
        // A separate step, because ResetRemoteConfigSnapshots keeps this flag. That call has
        // released the lock by now; nesting the two would lock the same mutex twice.
        std::lock_guard lock(Rc().lock);
        Rc().defaultsLoaded = false;
    }
    // Removed before the state is replaced, since that forgets the subscription id.
    if (Steps().subscription) ZelvoThirdPartyInitiator::OnSdkInitialized.Remove(Steps().subscription);
    Steps() = Startup{};
}

}  // namespace kit
