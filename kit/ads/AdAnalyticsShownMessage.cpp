/*
 * Builds the record of a shown ad in its constructor, where call order sets field order and an
 * absent text becomes null.
 */
#include "kit/ads/AdAnalyticsShownMessage.h"

namespace kit {

AdAnalyticsShownMessage::AdAnalyticsShownMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                 Text requestId, Text sdkRequestId)
    : AdAnalyticsMessage("AD_SHOWN") {
    PutMediationAndAdType(mediation, adType);
    PutText("network", network);
    PutText("adUnit", adUnit);
    PutRequestIds(requestId, sdkRequestId);
}

}  // namespace kit
