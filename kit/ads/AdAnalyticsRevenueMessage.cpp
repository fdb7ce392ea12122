/*
 * Fills the whole revenue record in its constructor, where the sequence of Put calls is the field
 * order, so moving a line changes the posted record.
 */
#include "kit/ads/AdAnalyticsRevenueMessage.h"

#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsRevenueMessage::AdAnalyticsRevenueMessage(Text mediation, Text adType, Text network, double revenue,
                                                     Text currency, Text adUnit, Text placement,
                                                     Text revenuePrecision, Text requestId, Text sdkRequestId,
                                                     Text offerId)
    : AdAnalyticsMessage("AD_REVENUE") {
    PutMediationAndAdType(mediation, adType);
    PutText("network", network);
    // Revenue is not optional and is written as a number, while an absent text beside it becomes
    // null.
    Put("revenue", AdAnalyticsValue::Number(revenue));
    PutText("currency", currency);
    PutText("adUnit", adUnit);
    PutText("placement", placement);
    PutText("revenuePrecision", revenuePrecision);
    PutRequestIds(requestId, sdkRequestId);
    PutText("offerId", offerId);
}

}  // namespace kit
