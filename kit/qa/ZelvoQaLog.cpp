/*
 * Turns each of the game's log calls into one QaLogMessage for the delivery service. The three
 * severity entry points differ only in their label and all end in Send, which drops calls it
 * cannot use.
 */
#include "kit/qa/ZelvoQaLog.h"

#include <memory>

#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/QaLogMessage.h"
#include "kit/qa/SecretMask.h"

namespace kit {

void ZelvoQaLog::Log(std::string_view eventName, std::string_view message, const LogData* data) {
    Send(eventName, "INFO", message, data);
}

void ZelvoQaLog::Warning(std::string_view eventName, std::string_view message, const LogData* data) {
    Send(eventName, "WARN", message, data);
}

void ZelvoQaLog::Error(std::string_view eventName, std::string_view message, const LogData* data) {
    Send(eventName, "ERROR", message, data);
}

void ZelvoQaLog::Send(std::string_view eventName, std::string_view severity, std::string_view message, const LogData* data) {
    // Checked first, so a dropped call costs no masking or copying.
    if (!LogDeliveryService::LogDeliveryServiceEnabled() || eventName.empty()) return;
    // Null data becomes an empty LogData.
    LogDeliveryService::Instance().AddMessage(std::make_shared<QaLogMessage>(
        std::string(eventName), std::string(Category), std::string(severity), SecretMask::Mask(std::string(message)), data ? *data : LogData{}));
}

}  // namespace kit
