#include "kit/qa/ZelvoLoggingCollector.h"

#include <mutex>
#include <set>

#include "kit/core/ZelvoLogger.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/QaLogMessage.h"
#include "kit/qa/SdkInitMessage.h"

namespace kit {
namespace {

struct ErrorCapture {
    std::mutex lock;
    std::set<std::string> sent;
    int listener = 0;
};

ErrorCapture& Errors() {
    static ErrorCapture capture;
    return capture;
}

struct AdBlockLog {
    std::mutex lock;
    std::set<std::string> sent;
    bool configErrorSent = false;
};

AdBlockLog& AdBlocks() {
    static AdBlockLog log;
    return log;
}

RemoteValue OptionalText(const std::optional<std::string>& text) { return text ? RemoteValue(*text) : RemoteValue(); }

bool On() { return LogDeliveryService::LogDeliveryServiceEnabled(); }

std::string Word(bool b) { return b ? "True" : "False"; }

}  // namespace

void ZelvoLoggingCollector::AddMessage(std::shared_ptr<const LogMessage> message) {
    LogDeliveryService::Instance().AddMessage(std::move(message));
}

void ZelvoLoggingCollector::LogSdkInitSuccess(std::string_view sdkType) {
    if (!On()) return;
    AddMessage(std::make_shared<SdkInitMessage>(std::string(sdkType), true, ""));
}

void ZelvoLoggingCollector::LogSdkInitFailure(std::string_view sdkType, std::string_view errorMessage) {
    if (!On()) return;
    ZelvoLogger::LogError("[ZelvoSdkCheck] " + std::string(sdkType) + " SDK initialization failed: " + std::string(errorMessage));
    AddMessage(std::make_shared<SdkInitMessage>(std::string(sdkType), false, std::string(errorMessage)));
}

void ZelvoLoggingCollector::LogConsentResult(std::string_view outcome, std::string_view umpStatus, std::string_view gdprType,
                                             bool canRequestAds, int64_t durationMs, std::optional<std::string> error) {
    if (!On()) return;
    std::string description = "Consent flow " + std::string(outcome) + ": ump=" + std::string(umpStatus) +
                              " gdpr=" + std::string(gdprType) + " canRequestAds=" + Word(canRequestAds);
    if (error) description += " error=" + *error;
    LogData data{{"outcome", std::string(outcome)},     {"umpStatus", std::string(umpStatus)},
                 {"gdprType", std::string(gdprType)},   {"canRequestAds", canRequestAds},
                 {"durationMs", durationMs},            {"errorMessage", error ? RemoteValue(*error) : RemoteValue()}};
    AddMessage(std::make_shared<QaLogMessage>("CONSENT_RESULT", "consent", canRequestAds ? "INFO" : "WARN", description,
                                              std::move(data)));
}

void ZelvoLoggingCollector::LogAdShowRequested(std::optional<std::string> mediation, std::string_view adType,
                                               std::optional<std::string> blockReason) {
    if (!On()) return;
    const std::string type(adType);
    const std::string description =
        blockReason ? type + " show requested, not ready: " + *blockReason : type + " show requested, ready";
    LogData data{{"adType", type}, {"mediation", OptionalText(mediation)}, {"ready", !blockReason}, {"reason", OptionalText(blockReason)}};
    AddMessage(std::make_shared<QaLogMessage>("AD_SHOW_REQUESTED", "ad_request", "INFO", description, std::move(data)));
}

void ZelvoLoggingCollector::LogAdShowResult(std::optional<std::string> mediation, std::string_view adType, bool shown) {
    if (!On()) return;
    const std::string type(adType);
    LogData data{{"adType", type}, {"mediation", OptionalText(mediation)}, {"shown", shown}};
    AddMessage(std::make_shared<QaLogMessage>("AD_SHOW_RESULT", "ad_request", "INFO",
                                              type + " show result returned to game: " + Word(shown), std::move(data)));
}

void ZelvoLoggingCollector::LogAdBlocked(std::string_view network, std::string_view adType, int adIndex, std::string_view reason,
                                         std::string_view deviceModel, int ramMb) {
    if (!On()) return;
    {
        AdBlockLog& log = AdBlocks();
        std::lock_guard lock(log.lock);
        if (!log.sent.insert(std::string(network) + "|" + std::string(adType) + "|" + std::to_string(adIndex)).second) return;
    }
    const std::string description = std::string(network) + " " + std::string(adType) + " blocked on this device (" +
                                    std::string(reason) + "): model=" + std::string(deviceModel) + " ram=" +
                                    std::to_string(ramMb) + "MB";
    LogData data{{"network", std::string(network)}, {"adType", std::string(adType)},      {"adIndex", int64_t(adIndex)},
                 {"reason", std::string(reason)},   {"deviceModel", std::string(deviceModel)}, {"ramMb", int64_t(ramMb)}};
    AddMessage(std::make_shared<QaLogMessage>("AD_BLOCKED", "adblock", "WARN", description, std::move(data)));
}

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

void ZelvoLoggingCollector::ResetAdBlockLogs() {
    AdBlockLog& log = AdBlocks();
    std::lock_guard lock(log.lock);
    log.sent.clear();
    log.configErrorSent = false;
}

void ZelvoLoggingCollector::SetErrorCaptureEnabled(bool enabled) {
    ErrorCapture& e = Errors();
    std::lock_guard lock(e.lock);
    if (e.listener) engine::Log::RemoveListener(e.listener);
    e.listener = 0;
    if (enabled) {
        e.listener = engine::Log::AddListener([](const engine::LogEntry& entry) { OnEngineLog(entry.message, "", entry.type); });
    } else {
        e.sent.clear();
    }
}

void ZelvoLoggingCollector::OnEngineLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    if (condition.find("[ZelvoSdkCheck]") != std::string::npos) return;
    const std::string key = condition + "|" + stackTrace.substr(0, stackTrace.find('\n'));
    {
        ErrorCapture& e = Errors();
        std::lock_guard lock(e.lock);
        if (e.sent.size() >= MaxUniqueErrorsPerSession || !e.sent.insert(key).second) return;
    }
    LogData data{{"logType", std::string(type == engine::LogType::Error ? "Error" : "Exception")},
                 {"stackTrace", stackTrace.substr(0, MaxStackTraceLength)}};
    AddMessage(std::make_shared<QaLogMessage>("ERROR_LOG", "error", "ERROR", condition, std::move(data)));
}

void ZelvoLoggingCollector::ResetForTests() {
    SetErrorCaptureEnabled(false);
    ResetAdBlockLogs();
}

}  // namespace kit
