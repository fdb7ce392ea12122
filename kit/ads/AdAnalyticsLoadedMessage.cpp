/*
 * Builds the load-success record through the base class's Put helpers, with the network and the
 * load time but no error message.
 */
#include "kit/ads/AdAnalyticsLoadedMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsLoadedMessage::AdAnalyticsLoadedMessage(Text mediation, Text adType, Text network, Text adUnit,
                                                   Text requestId, Text sdkRequestId,
                                                   std::optional<int64_t> loadDurationMs)
    : AdAnalyticsMessage("AD_LOADED") {
    PutMediationAndAdType(mediation, adType);
    PutText("network", network);
    PutText("adUnit", adUnit);
    PutRequestIds(requestId, sdkRequestId);
    // Passed on as an optional, since the collector has no duration when no load attempt was
    // recorded for the unit.
    Put("loadDurationMs", AdAnalyticsValue::Integer(loadDurationMs));
}

}  // namespace kit
