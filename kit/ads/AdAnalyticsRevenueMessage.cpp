#include "kit/ads/AdAnalyticsRevenueMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsRevenueMessage::AdAnalyticsRevenueMessage(Text mediation, Text adType, Text network, double revenue,
                                                     Text currency, Text adUnit, Text placement,
                                                     Text revenuePrecision, Text requestId, Text sdkRequestId,
                                                     Text offerId)
    : AdAnalyticsMessage("AD_REVENUE") {
    Put("mediation", AdAnalyticsValue::Text(mediation));
    Put("adType", AdAnalyticsValue::Text(adType));
    Put("network", AdAnalyticsValue::Text(network));
    Put("revenue", AdAnalyticsValue::Number(revenue));
    Put("currency", AdAnalyticsValue::Text(currency));
    Put("adUnit", AdAnalyticsValue::Text(adUnit));
    Put("placement", AdAnalyticsValue::Text(placement));
    Put("revenuePrecision", AdAnalyticsValue::Text(revenuePrecision));
    Put("requestId", AdAnalyticsValue::Text(requestId));
    Put("sdkRequestId", AdAnalyticsValue::Text(sdkRequestId));
    Put("offerId", AdAnalyticsValue::Text(offerId));
}

}  // namespace kit
