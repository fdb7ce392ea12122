#include "kit/ads/AdAnalyticsMessage.h"

#include "engine/time/WallClock.h"

namespace kit {

AdAnalyticsMessage::AdAnalyticsMessage(std::string logType)
    : logType_(std::move(logType)), logTime_(engine::WallClock::UtcNow().ticks, api::DateTime::Kind::Utc) {}

}  // namespace kit
