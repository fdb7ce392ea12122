/*
 * Appends to the payload in place, in the context's order, and does nothing when either pointer is
 * null.
 */
#include "kit/ads/AdAnalyticsContext.h"

namespace kit {

void AdAnalyticsContext::Merge(api::JsonObject* payload, const api::JsonObject* context) {
    if (!payload || !context) return;
    for (const auto& [key, value] : *context) {
        if (value.IsNull() || (value.IsString() && value.AsString().empty())) continue;
        // The lookup also sees keys appended earlier in this loop, so the first usable entry of a
        // repeated context key is kept.
        if (payload->Find(key)) continue;
        payload->Append(key, value);
    }
}

}  // namespace kit
