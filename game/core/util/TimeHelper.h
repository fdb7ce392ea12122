#pragma once
// The clock functions that timed routines take: each returns the time step to add at one step.
#include <functional>

namespace game {

using DeltaTimeFunction = std::function<float()>;

class TimeHelper {
public:
    // Each is made on first use and the same object is returned after, so callers may compare
    // or store it.
    static const DeltaTimeFunction& DeltaTimeFunc();          // the frame's scaled delta time
    static const DeltaTimeFunction& UnscaledDeltaTimeFunc();  // the frame's real delta time
    static const DeltaTimeFunction& FixedDeltaTimeFunc();     // the fixed physics step
};

}  // namespace game
