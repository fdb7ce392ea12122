#pragma once
// Whether QA logging is on, and the messages collected while it is: each is echoed to the
// console and buffered on the main thread (other threads post to it). The switch is kept in
// the preference store across launches.
#include <atomic>
#include <memory>
#include <string_view>

#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogMessage.h"

namespace kit {

class LogDeliveryService {
public:
    static constexpr std::string_view QaTestLogsEnabledKey = "com.zelvo.qaTestLogsEnabled";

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

    const LogBuffer& Buffer() const { return buffer_; }
    static void ResetForTests();

private:
    void Echo(const LogMessage& message) const;

    static inline std::atomic<bool> enabled_{false};
    LogBuffer buffer_;
};

}  // namespace kit
