#pragma once
// The revenue of one impression ("AD_REVENUE"), in currency units.
#include <cstdint>
#include <optional>
#include <string>

#include "kit/ads/AdAnalyticsMessage.h"

namespace kit {

class AdAnalyticsRevenueMessage : public AdAnalyticsMessage {
public:
    AdAnalyticsRevenueMessage(Text mediation, Text adType, Text network, double revenue, Text currency, Text adUnit,
                              Text placement, Text revenuePrecision, Text requestId, Text sdkRequestId, Text offerId);
};

}  // namespace kit
