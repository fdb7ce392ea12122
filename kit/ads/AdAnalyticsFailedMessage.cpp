#include "kit/ads/AdAnalyticsFailedMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsFailedMessage::AdAnalyticsFailedMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                   Text errorMessage, Text requestId, Text sdkRequestId)
    : AdAnalyticsMessage("AD_FAILED") {
    Put("mediation", AdAnalyticsValue::Text(mediation));
    Put("adType", AdAnalyticsValue::Text(adType));
    Put("network", AdAnalyticsValue::Text(network));
    Put("adUnit", AdAnalyticsValue::Text(adUnit));
    Put("errorMessage", AdAnalyticsValue::Text(errorMessage));
    Put("requestId", AdAnalyticsValue::Text(requestId));
    Put("sdkRequestId", AdAnalyticsValue::Text(sdkRequestId));
}

}  // namespace kit
