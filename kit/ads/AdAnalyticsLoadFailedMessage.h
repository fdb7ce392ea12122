/*
 * Declares a message whose constructor does all the work: the fields are filled once, and the
 * collector then shares the object as const.
 */
#pragma once
// A load that failed ("AD_LOAD_FAILED").
#include <cstdint>
#include <optional>
#include <string>

#include "kit/ads/AdAnalyticsMessage.h"

namespace kit {

class AdAnalyticsLoadFailedMessage : public AdAnalyticsMessage {
public:
    AdAnalyticsLoadFailedMessage(Text mediation, Text adType, Text adUnit, Text errorMessage, Text requestId, Text sdkRequestId,
                                 std::optional<int64_t> loadDurationMs);
};

}  // namespace kit
