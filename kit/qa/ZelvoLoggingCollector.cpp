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

void ZelvoLoggingCollector::ResetForTests() { SetErrorCaptureEnabled(false); }

}  // namespace kit
