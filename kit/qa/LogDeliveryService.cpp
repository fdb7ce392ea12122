/*
 * Turns messages from any thread into batches for the back end. AddMessage echoes and buffers;
 * once Start has opened a session, Flush takes the buffer and Deliver sends it. The pairing answer
 * drives SetLoggingEnabled, which starts delivery or tears it down, and a refusal from the back
 * end leads to a new pairing check. The plain bool flags have no lock, so work from other threads
 * is posted through ThreadDispatcher first.
 */
#include "kit/qa/LogDeliveryService.h"

#include <fmt/format.h>

#include <stdexcept>
#include <thread>

#include "api/ApiException.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/QaLogBackend.h"
#include "kit/qa/RemoteConfigSnapshotMessage.h"
#include "kit/qa/SdkInitMessage.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

// Holds the thread that ran static initialisation until InitializeOnLoad stores its own;
// AddMessage compares against it to decide whether to post.
std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
std::unique_ptr<LogDeliveryService>& Slot() {
    static std::unique_ptr<LogDeliveryService> service;
    return service;
}

const char* Word(bool b) { return b ? "True" : "False"; }

bool BackendReady() {
    QaLogBackend* backend = QaLogBackend::Current();
    return backend && backend->IsReady();
}

// Throws without one; every caller is inside the guard of its delivery step.
QaLogBackend& DeliveryBackend() {
    if (QaLogBackend* backend = QaLogBackend::Current()) return *backend;
    throw std::runtime_error("no back end for the QA log");
}

}  // namespace

LogDeliveryService::LogDeliveryService() {
    // The facade announces its start where its start-up ends; the check writes the preference
    // store, so it runs on the main thread.
    if (QaLogBackend* backend = QaLogBackend::Current())
        backendSubscription_ = backend->AddReadyListener([] { ThreadDispatcher::AddAction([] { Instance().BindToBackend(); }); });
}

void LogDeliveryService::BindToBackend() {
    // The refusal is posted to the main thread, where the flags are used, and goes through
    // Instance() so that no pointer to a replaced service is kept.
    DeliveryBackend().SetLogsRejectedListener([] { ThreadDispatcher::AddAction([] { Instance().OnLogsRejected(); }); });
    CheckPairingAsync();
}

void LogDeliveryService::InitializeOnLoad() {
    mainThread = std::this_thread::get_id();
    // Read before Instance(), because building the service may already begin a pairing check,
    // which looks at the switch.
    enabled_ = engine::PlayerPrefs::GetInt(QaTestLogsEnabledKey, 0) == 1;
    Instance();
    ApplyCaptureState(LogDeliveryServiceEnabled());
}

LogDeliveryService& LogDeliveryService::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<LogDeliveryService>();
        // Binding comes after the slot is filled: the check can lead back to Instance(), which
        // would otherwise build a second service.
        if (BackendReady()) Slot()->BindToBackend();
    }
    return *Slot();
}

void LogDeliveryService::AddMessage(std::shared_ptr<const LogMessage> message) {
    if (!message) return;
    if (std::this_thread::get_id() != mainThread.load()) {
        ThreadDispatcher::AddAction([message] { Instance().AddMessage(message); });
        return;
    }
    // Tested after the hop, so a message posted before logging was turned off is dropped here.
    if (!LogDeliveryServiceEnabled()) return;
    Echo(*message);
    const bool error = message->Severity() == "ERROR";
    buffer_.AddMessage(std::move(message));
    // Until a session exists messages just collect; Start delivers them.
    if (!isRunning_) return;
    if (error) ThreadDispatcher::AddAction([] { Instance().Flush(); });
    else if (!flushScheduled_) FlushLater();
}

// One timer serves a burst: fifty messages within a second leave as one batch. The flag is cleared
// before Flush, so a message added during delivery starts a new timer.
engine::Task<> LogDeliveryService::FlushLater() {
    flushScheduled_ = true;
    co_await engine::Delay(FlushIntervalMs);
    flushScheduled_ = false;
    Flush();
}

void LogDeliveryService::Flush() {
    // Checked again because Disable may have run during the delay.
    if (isRunning_) Deliver(buffer_.GetAndClearSessionMessages());
}

// Snapshots go out one by one, the rest as one list, which may be empty. Exceptions end here, so a
// failed send does not set off the retry loop in Start, which is there for session creation.
void LogDeliveryService::Deliver(const std::vector<std::shared_ptr<const LogMessage>>& messages) {
    try {
        std::vector<std::shared_ptr<const LogMessage>> logs;
        for (const auto& m : messages) {
            if (auto snapshot = std::dynamic_pointer_cast<const RemoteConfigSnapshotMessage>(m))
                DeliveryBackend().SendRemoteConfigSnapshot(snapshot);
            else logs.push_back(m);
        }
        DeliveryBackend().SendLogs(logs);
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(std::string("[ZelvoSdkCheck] LogDelivery error: ") + e.what());
    }
}

engine::Task<> LogDeliveryService::Start() {
    if (isRunning_ || isStarting_) co_return;
    isStarting_ = true;
    for (;;) {
        // co_await is not allowed in a catch handler, so the text is carried out and the wait
        // happens after it.
        std::string failure;
        try {
            if (LogDeliveryServiceEnabled()) co_await DeliveryBackend().CreateSessionAsync();
            // The switch may have changed while the session was being created.
            if (LogDeliveryServiceEnabled()) {
                isRunning_ = true;
                Deliver(buffer_.GetAndClearSessionMessages());
                ZelvoLogger::Log("[ZelvoSdkCheck] LogDeliveryService started");
            }
            break;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        ZelvoLogger::LogError(fmt::format("[ZelvoSdkCheck] LogDeliveryService start failed, retrying in {}s: {}",
                                          SessionRetryDelayMs / 1000, failure));
        co_await engine::Delay(SessionRetryDelayMs);
        if (!LogDeliveryServiceEnabled()) break;
    }
    isStarting_ = false;
}

engine::Task<> LogDeliveryService::CheckPairingAsync() {
    if (!QaLogBackend::Current() || !QaLogBackend::Current()->PairingDeviceId()) {
        if (LogDeliveryServiceEnabled()) ZelvoLogger::LogWarning("[ZelvoSdkCheck] Pairing status skipped: no device id");
        co_return;
    }
    // Stays true through the retry waits too, so OnLogsRejected does not start a second check
    // meanwhile.
    isCheckingPairing_ = true;
    for (;;) {
        std::string failure;
        try {
            auto answer = co_await DeliveryBackend().GetPairingStatusAsync();
            if (!answer) throw std::runtime_error("empty response");
            ZelvoLogger::Log(fmt::format("[ZelvoSdkCheck] Pairing status: paired={} loggingEnabled={} owner={}", Word(answer->Paired),
                                         Word(answer->LoggingEnabled), answer->OwnerName.value_or("")));
            SetLoggingEnabled(answer->Paired && answer->LoggingEnabled);
            break;
        } catch (const api::ApiExceptionBase& e) {
            if (e.ErrorCode == 404) {
                if (LogDeliveryServiceEnabled()) ZelvoLogger::Log("[ZelvoSdkCheck] Pairing status: device is not paired");
                SetLoggingEnabled(false);
                break;
            }
            // These two codes end the check and leave the switch as it was; 404 turns logging off,
            // and other failures are retried while logging is on.
            if (e.ErrorCode == 400 || e.ErrorCode == 409) {
                if (LogDeliveryServiceEnabled())
                    ZelvoLogger::LogWarning(fmt::format("[ZelvoSdkCheck] Pairing status failed ({}): {}", e.ErrorCode, e.what()));
                break;
            }
            failure = e.what();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!LogDeliveryServiceEnabled()) break;
        ZelvoLogger::LogWarning(
            fmt::format("[ZelvoSdkCheck] Pairing status failed, retrying in {}s: {}", SessionRetryDelayMs / 1000, failure));
        co_await engine::Delay(SessionRetryDelayMs);
    }
    isCheckingPairing_ = false;
}

void LogDeliveryService::OnLogsRejected() {
    if (!LogDeliveryServiceEnabled() || isCheckingPairing_) return;
    const auto now = std::chrono::system_clock::now();
    // This test must come first: subtracting time_point::min() from now would overflow. With
    // refusals at 0, 30 and 61 s, the first and third start a check.
    if (lastRejectedCheck_ != std::chrono::system_clock::time_point::min() &&
        now - lastRejectedCheck_ < std::chrono::seconds(RejectedCheckIntervalSeconds))
        return;
    lastRejectedCheck_ = now;
    CheckPairingAsync();
}

void LogDeliveryService::SetLoggingEnabled(bool enabled) {
    if (!enabled) {
        if (LogDeliveryServiceEnabled()) Disable();
        return;
    }
    // Set first, since Start below reads it. On a repeated yes Start returns at once while running
    // or starting.
    enabled_ = true;
    engine::PlayerPrefs::SetInt(QaTestLogsEnabledKey, 1);
    engine::PlayerPrefs::Save();
    ApplyCaptureState(true);
    ZelvoLoggingCollector::OnRemoteConfigLoggingEnabled();
    Start();
}

void LogDeliveryService::Disable() {
    // Turned off first so that messages arriving during the teardown are refused.
    enabled_ = false;
    engine::PlayerPrefs::DeleteKey(QaTestLogsEnabledKey);
    engine::PlayerPrefs::Save();
    buffer_.Clear();
    // A later Start has to open a new session.
    isRunning_ = false;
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
    // A plain LogMessage gets no console line; typeid gives the dynamic type, so derived kinds
    // pass.
    if (typeid(message) == typeid(LogMessage)) return;
    const std::string line = "[ZelvoSdkCheck] [" + message.LogType + "] " + message.Description();
    // Even an "ERROR" message is echoed as a warning here.
    if (message.Severity() == "INFO") ZelvoLogger::Log(line);
    else ZelvoLogger::LogWarning(line);
}

void LogDeliveryService::ResetForTests() {
    enabled_ = false;
    // The subscription id lives in the service, so the listener is removed before the slot is
    // emptied.
    if (Slot() && QaLogBackend::Current()) QaLogBackend::Current()->RemoveReadyListener(Slot()->backendSubscription_);
    Slot().reset();
    mainThread = std::this_thread::get_id();
}

}  // namespace kit
