#include "kit/ads/AdAnalyticsLoadFailedMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsLoadFailedMessage::AdAnalyticsLoadFailedMessage(Text mediation, Text adType, Text adUnit,
                                                           Text errorMessage, Text requestId, Text sdkRequestId,
                                                           std::optional<int64_t> loadDurationMs)
    : AdAnalyticsMessage("AD_LOAD_FAILED") {
    Put("mediation", AdAnalyticsValue::Text(mediation));
    Put("adType", AdAnalyticsValue::Text(adType));
    Put("adUnit", AdAnalyticsValue::Text(adUnit));
    Put("errorMessage", AdAnalyticsValue::Text(errorMessage));
    Put("requestId", AdAnalyticsValue::Text(requestId));
    Put("sdkRequestId", AdAnalyticsValue::Text(sdkRequestId));
    Put("loadDurationMs", AdAnalyticsValue::Integer(loadDurationMs));
}

}  // namespace kit
