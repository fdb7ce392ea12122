#pragma once
// Adds the acquisition context to a payload: entries without a value or with an empty text are
// skipped, and the payload's own keys always win.
#include "api/Json.h"

namespace kit {

class AdAnalyticsContext {
public:
    static void Merge(api::JsonObject* payload, const api::JsonObject* context);
};

}  // namespace kit
