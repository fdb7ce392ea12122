#pragma once
// Reads the two ad block lists. Property names match without regard to case, unknown ones are
// ignored; malformed JSON or a value of the wrong type throws.
#include <string_view>

#include "kit/ads/DeviceBlocked.h"
#include "kit/ads/RamBlocked.h"

namespace kit {

class JsonParser {
public:
    static DeviceBlocked ParseDeviceBlocked(std::string_view json);
    static RamBlocked ParseRamBlocked(std::string_view json);
};

}  // namespace kit
