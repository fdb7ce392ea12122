#pragma once
// An ad that was shown ("AD_SHOWN").
#include <cstdint>
#include <optional>
#include <string>

#include "kit/ads/AdAnalyticsMessage.h"

namespace kit {

class AdAnalyticsShownMessage : public AdAnalyticsMessage {
public:
    AdAnalyticsShownMessage(Text mediation, Text adType, Text network, Text adUnit, Text requestId, Text sdkRequestId);
};

}  // namespace kit
