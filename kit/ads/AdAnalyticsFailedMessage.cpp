/*
 * Builds the display-failure record by giving the event name to the base class and filling the
 * fields through its Put helpers; unlike the load events, it carries no load duration.
 */
#include "kit/ads/AdAnalyticsFailedMessage.h"

namespace kit {

AdAnalyticsFailedMessage::AdAnalyticsFailedMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                   Text errorMessage, Text requestId, Text sdkRequestId)
    : AdAnalyticsMessage("AD_FAILED") {
    PutMediationAndAdType(mediation, adType);
    PutText("network", network);
    PutText("adUnit", adUnit);
    PutText("errorMessage", errorMessage);
    PutRequestIds(requestId, sdkRequestId);
}

}  // namespace kit
