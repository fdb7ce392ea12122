#include "kit/qa/LogDeliveryService.h"

#include <thread>

#include "engine/io/PlayerPrefs.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/RemoteConfigSnapshotMessage.h"
#include "kit/qa/SdkInitMessage.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
std::unique_ptr<LogDeliveryService>& Slot() {
    static std::unique_ptr<LogDeliveryService> service;
    return service;
}

}  // namespace

void LogDeliveryService::InitializeOnLoad() {
    mainThread = std::this_thread::get_id();
    enabled_ = engine::PlayerPrefs::GetInt(QaTestLogsEnabledKey, 0) == 1;
    Instance();
    ApplyCaptureState(LogDeliveryServiceEnabled());
}

LogDeliveryService& LogDeliveryService::Instance() {
    if (!Slot()) Slot() = std::make_unique<LogDeliveryService>();
    return *Slot();
}

void LogDeliveryService::AddMessage(std::shared_ptr<const LogMessage> message) {
    if (!message) return;
    if (std::this_thread::get_id() != mainThread.load()) {
        ThreadDispatcher::AddAction([this, message] { AddMessage(message); });
        return;
    }
    if (!LogDeliveryServiceEnabled()) return;
    Echo(*message);
    buffer_.AddMessage(std::move(message));
}

void LogDeliveryService::SetLoggingEnabled(bool enabled) {
    if (!enabled) {
        if (LogDeliveryServiceEnabled()) Disable();
        return;
    }
    enabled_ = true;
    engine::PlayerPrefs::SetInt(QaTestLogsEnabledKey, 1);
    engine::PlayerPrefs::Save();
    ApplyCaptureState(true);
    ZelvoLoggingCollector::OnRemoteConfigLoggingEnabled();
}

void LogDeliveryService::Disable() {
    enabled_ = false;
    engine::PlayerPrefs::DeleteKey(QaTestLogsEnabledKey);
    engine::PlayerPrefs::Save();
    buffer_.Clear();
    ApplyCaptureState(false);
    ZelvoLoggingCollector::ResetAdBlockLogs();
    ZelvoLoggingCollector::ResetRemoteConfigSnapshots();
    ZelvoLogger::Log("[ZelvoSdkCheck] LogDeliveryService stopped");
}

void LogDeliveryService::ApplyCaptureState(bool enabled) {
    ZelvoLoggingCollector::SetErrorCaptureEnabled(enabled);
    ZelvoLoggingCollector::SetMonitorEnabled(enabled);
}

void LogDeliveryService::Echo(const LogMessage& message) const {
    if (auto* sdk = dynamic_cast<const SdkInitMessage*>(&message)) {
        if (sdk->success) ZelvoLogger::Log("[ZelvoSdkCheck] [SDK] " + sdk->sdkType + " SDK init: SUCCESS");
        else ZelvoLogger::LogError("[ZelvoSdkCheck] " + sdk->sdkType + " SDK init: FAILED - " + sdk->errorMessage);
        return;
    }
    if (auto* rc = dynamic_cast<const RemoteConfigSnapshotMessage*>(&message)) {
        ZelvoLogger::Log("[ZelvoSdkCheck] [RC] Snapshot captured fetchId=" + rc->fetchId + " before=" +
                         std::to_string(rc->beforeFetch.size()) + " after=" + std::to_string(rc->afterFetch.size()) + " keys");
        return;
    }
    if (typeid(message) == typeid(LogMessage)) return;
    const std::string line = "[ZelvoSdkCheck] [" + message.LogType + "] " + message.Description();
    if (message.Severity() == "INFO") ZelvoLogger::Log(line);
    else ZelvoLogger::LogWarning(line);
}

void LogDeliveryService::ResetForTests() {
    enabled_ = false;
    Slot().reset();
    mainThread = std::this_thread::get_id();
}

}  // namespace kit
