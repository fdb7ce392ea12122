#pragma once
// An ad that failed to display ("AD_FAILED").
#include <cstdint>
#include <optional>
#include <string>

#include "kit/ads/AdAnalyticsMessage.h"

namespace kit {

class AdAnalyticsFailedMessage : public AdAnalyticsMessage {
public:
    AdAnalyticsFailedMessage(Text mediation, Text adType, Text network, Text adUnit, Text errorMessage, Text requestId,
                             Text sdkRequestId);
};

}  // namespace kit
