/*
 * Builds the load-failure record through the base class's Put helpers; it has an error message but
 * no network field.
 */
#include "kit/ads/AdAnalyticsLoadFailedMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsLoadFailedMessage::AdAnalyticsLoadFailedMessage(Text mediation, Text adType, Text adUnit,
                                                           Text errorMessage, Text requestId, Text sdkRequestId,
                                                           std::optional<int64_t> loadDurationMs)
    : AdAnalyticsMessage("AD_LOAD_FAILED") {
    PutMediationAndAdType(mediation, adType);
    PutText("adUnit", adUnit);
    PutText("errorMessage", errorMessage);
    PutRequestIds(requestId, sdkRequestId);
    // The duration stays optional up to this point, because a failure can arrive for a unit with
    // no recorded load attempt.
    Put("loadDurationMs", AdAnalyticsValue::Integer(loadDurationMs));
}

}  // namespace kit
