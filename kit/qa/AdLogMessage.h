#pragma once
// One ad event of a network adapter: a load, a failed load, a show, a failed show or revenue.
#include <cstdint>
#include <optional>
#include <string>

#include "kit/qa/LogMessage.h"

namespace kit {

class AdLogMessage : public LogMessage {
public:
    explicit AdLogMessage(std::string eventType) : LogMessage("AD_" + eventType), adEventType(std::move(eventType)) {}

    std::string adEventType, mediation, adType, network, adUnit, placement;
    std::optional<double> revenue;
    std::string currency;
    std::optional<std::string> errorCode, errorMessage;
    std::optional<int64_t> latencyMs;

    std::string Category() const override { return "ads"; }
    std::string Severity() const override {
        if (adEventType == "LOAD_FAILED") return "WARN";
        if (adEventType == "SHOW_FAILED") return "ERROR";
        return "INFO";
    }
    std::string Description() const override;
};

}  // namespace kit
