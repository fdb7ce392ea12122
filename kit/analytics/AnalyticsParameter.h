#pragma once
// Analytics parameters as the kit takes them: a name with a loosely typed value (booleans go
// out as 1 and 0, null as the text "null"), and the SDK's own ready-made parameters.
#include <string>

#include "kit/core/RemoteValue.h"
#include "platform/AnalyticsRecorder.h"

namespace kit {

struct EventParameter {
    std::string name;
    RemoteValue value;
};

// The SDK's parameter: a name with a text, a 64-bit whole number or a double.
using SdkParameter = platform::AnalyticsParameter;

}  // namespace kit
