#pragma once
// The small checks every routine builder and routine host makes: summed time against a
// duration, an optional interrupt, an optional callback, a host still fit to run routines.
#include <functional>

#include "engine/core/Behaviour.h"

namespace kit::routine {

// Summed float steps land a hair beside their decimal total (fifty 0.02f steps fall short of 1);
// sums are kept in double and the engine's own waits allow the same slack.
inline constexpr double kTimeSlack = 1e-5;

inline bool Reached(double elapsed, double duration) { return elapsed + kTimeSlack >= duration; }

inline bool Interrupted(const std::function<bool()>& interrupt) { return interrupt && interrupt(); }

inline void CallIfSet(const std::function<void()>& action) {
    if (action) action();
}

// A host that is being destroyed would end every routine started on it at the next step.
inline bool Living(const engine::Behaviour* host) { return host && !host->IsDestroyPending(); }

}  // namespace kit::routine
