#pragma once
// Turns the optional texts and numbers of an ad-event record into its JSON values (null when
// unknown).
#include <cstdint>
#include <optional>
#include <string>

#include "api/Json.h"

namespace kit {

struct AdAnalyticsValue {
    static api::Json Text(const std::optional<std::string>& value);
    static api::Json Integer(std::optional<int64_t> value);
    static api::Json Number(double value);
};

}  // namespace kit
