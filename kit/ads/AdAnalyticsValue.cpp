/*
 * Maps an empty optional to JSON null, while a present value is kept even when it is an empty text
 * or zero.
 */
#include "kit/ads/AdAnalyticsValue.h"

#include "api/JsonTree.h"

namespace kit {

api::Json AdAnalyticsValue::Text(const std::optional<std::string>& value) {
    return value ? api::Json::String(*value) : api::Json();
}

api::Json AdAnalyticsValue::Integer(std::optional<int64_t> value) {
    return value ? api::Json(api::JsonTree(*value)) : api::Json();
}

api::Json AdAnalyticsValue::Number(double value) { return api::Json(api::JsonTree(value)); }

}  // namespace kit
