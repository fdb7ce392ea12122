#include "kit/ads/AdAnalyticsShownMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsShownMessage::AdAnalyticsShownMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                 Text requestId, Text sdkRequestId)
    : AdAnalyticsMessage("AD_SHOWN") {
    Put("mediation", AdAnalyticsValue::Text(mediation));
    Put("adType", AdAnalyticsValue::Text(adType));
    Put("network", AdAnalyticsValue::Text(network));
    Put("adUnit", AdAnalyticsValue::Text(adUnit));
    Put("requestId", AdAnalyticsValue::Text(requestId));
    Put("sdkRequestId", AdAnalyticsValue::Text(sdkRequestId));
}

}  // namespace kit
