/*
 * Carries category, severity and description as the caller gave them, while id and time come from
 * LogMessage. Severity matters downstream: "ERROR" makes LogDeliveryService flush early, and
 * anything but "INFO" is echoed as a warning.
 */
#pragma once
// A QA message with its own category, severity and description.
#include <string>

#include "kit/qa/LogMessage.h"

namespace kit {

class QaLogMessage : public LogMessage {
public:
    QaLogMessage(std::string eventName, std::string category, std::string severity, std::string description,
                 LogData data = {})
        : LogMessage(std::move(eventName), std::move(data)),
          category_(std::move(category)),
          severity_(std::move(severity)),
          description_(std::move(description)) {}

    std::string Category() const override { return category_; }
    std::string Severity() const override { return severity_; }
    std::string Description() const override { return description_; }

private:
    std::string category_, severity_, description_;
};

}  // namespace kit
