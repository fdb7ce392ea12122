/*
 * Declares a message that is complete once constructed; the collector passes it on as a shared
 * pointer to const.
 */
#pragma once
// An ad that finished loading ("AD_LOADED").
#include <cstdint>
#include <optional>
#include <string>

#include "kit/ads/AdAnalyticsMessage.h"

namespace kit {

class AdAnalyticsLoadedMessage : public AdAnalyticsMessage {
public:
    AdAnalyticsLoadedMessage(Text mediation, Text adType, Text network, Text adUnit, Text requestId, Text sdkRequestId,
                             std::optional<int64_t> loadDurationMs);
};

}  // namespace kit
