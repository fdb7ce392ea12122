/*
 * Holds the part that the ad events share: the constructor fixes the type and the creation time,
 * and the Put helpers append to one record, so the order of calls in a derived constructor becomes
 * the order of the values.
 */
#include "kit/ads/AdAnalyticsMessage.h"

#include "engine/time/WallClock.h"
#include "kit/ads/AdAnalyticsValue.h"

namespace kit {

AdAnalyticsMessage::AdAnalyticsMessage(std::string logType)
    : logType_(std::move(logType)), logTime_(engine::WallClock::UtcNow().ticks, api::DateTime::Kind::Utc) {}

void AdAnalyticsMessage::PutText(const std::string& key, const Text& value) { Put(key, AdAnalyticsValue::Text(value)); }

void AdAnalyticsMessage::PutMediationAndAdType(const Text& mediation, const Text& adType) {
    PutText("mediation", mediation);
    PutText("adType", adType);
}

void AdAnalyticsMessage::PutRequestIds(const Text& requestId, const Text& sdkRequestId) {
    PutText("requestId", requestId);
    PutText("sdkRequestId", sdkRequestId);
}

}  // namespace kit
