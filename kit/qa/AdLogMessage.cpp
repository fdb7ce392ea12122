/*
 * Builds the readable line for an ad event, with fixed wording for loads, shows and revenue and
 * one shared form for other types.
 */
#include "kit/qa/AdLogMessage.h"

#include <algorithm>

#include <fmt/format.h>

namespace kit {

std::string AdLogMessage::Description() const {
    if (adEventType == "LOADED") return mediation + " " + adType + " loaded from " + network;
    if (adEventType == "SHOWN") return mediation + " " + adType + " shown from " + network;
    if (adEventType == "REVENUE") return fmt::format("{} {} revenue {} {} from {}", mediation, adType, revenue.value_or(0), currency, network);
    // Other types appear in lower case before the error text: LOAD_FAILED becomes "load_failed: "
    // plus the message, or nothing after the colon without one.
    std::string event = adEventType;
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(event.begin(), event.end(), event.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return mediation + " " + adType + " " + event + ": " + errorMessage.value_or("");
}

}  // namespace kit
