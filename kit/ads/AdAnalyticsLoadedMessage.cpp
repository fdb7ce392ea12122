#include "kit/ads/AdAnalyticsLoadedMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsLoadedMessage::AdAnalyticsLoadedMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                   Text requestId, Text sdkRequestId,
                                                   std::optional<int64_t> loadDurationMs)
    : AdAnalyticsMessage("AD_LOADED") {
    Put("mediation", AdAnalyticsValue::Text(mediation));
    Put("adType", AdAnalyticsValue::Text(adType));
    Put("network", AdAnalyticsValue::Text(network));
    Put("adUnit", AdAnalyticsValue::Text(adUnit));
    Put("requestId", AdAnalyticsValue::Text(requestId));
    Put("sdkRequestId", AdAnalyticsValue::Text(sdkRequestId));
    Put("loadDurationMs", AdAnalyticsValue::Integer(loadDurationMs));
}

}  // namespace kit
