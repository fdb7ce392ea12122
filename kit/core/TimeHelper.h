#pragma once
// The kit's frame-time providers for its timed routines: each returns the seconds to add at one
// step, and is made once, so callers may keep or compare it.
#include <functional>

namespace kit {

using DeltaTimeFunction = std::function<float()>;

class TimeHelper {
public:
    static const DeltaTimeFunction& DeltaTimeFunc();          // scaled frame time; 0 at time scale 0
    static const DeltaTimeFunction& UnscaledDeltaTimeFunc();  // real time of the last frame
    static const DeltaTimeFunction& FixedDeltaTimeFunc();     // one physics step
};

}  // namespace kit
