#pragma once
// Whether QA logging is on, and the messages collected while it is: each is echoed to the
// console and buffered on the main thread (other threads post to it), then delivered to the
// back end's QA session in short delayed flushes (errors on the next frame). The back end
// switches it: after the back-end facade has started, the device's pairing is asked for; the
// answer is kept in the preference store across launches.
#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogMessage.h"

namespace kit {

class LogDeliveryService {
public:
    static constexpr std::string_view QaTestLogsEnabledKey = "com.zelvo.qaTestLogsEnabled";
    static constexpr int SessionRetryDelayMs = 10000;
    static constexpr int FlushIntervalMs = 1000;
    static constexpr int RejectedCheckIntervalSeconds = 60;

    LogDeliveryService();

    // Before the first scene: the main thread, the stored switch, capture as it says.
    static void InitializeOnLoad();
    static LogDeliveryService& Instance();
    static bool LogDeliveryServiceEnabled() { return enabled_.load(std::memory_order_acquire); }

    // Any thread.
    void AddMessage(std::shared_ptr<const LogMessage> message);
    void SetLoggingEnabled(bool enabled);
    // Off, the stored switch deleted, everything buffered forgotten.
    void Disable();
    static void ApplyCaptureState(bool enabled);
    // A QA session, then everything buffered; retried every 10 s while QA logging stays on.
    engine::Task<> Start();
    void Flush();
    // The back end's answer on this device's pairing switches QA logging.
    engine::Task<> CheckPairingAsync();
    // The back end refused logs: the pairing is asked for again, at most once a minute.
    void OnLogsRejected();
    bool IsRunning() const { return isRunning_; }

    const LogBuffer& Buffer() const { return buffer_; }
    static void ResetForTests();

private:
    void Echo(const LogMessage& message) const;
    void Deliver(const std::vector<std::shared_ptr<const LogMessage>>& messages);
    engine::Task<> FlushLater();
    void BindToBackend();

    static inline std::atomic<bool> enabled_{false};
    LogBuffer buffer_;
    bool isStarting_ = false, isRunning_ = false, flushScheduled_ = false, isCheckingPairing_ = false;
    std::chrono::system_clock::time_point lastRejectedCheck_ = std::chrono::system_clock::time_point::min();
    int backendSubscription_ = 0;
};

}  // namespace kit
