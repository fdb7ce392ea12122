#pragma once
// Deferred answers of the stand-ins: an SDK answers later, on the main thread, after a wait
// on the engine's real-time clock (the simulated clock in tests and headless runs).
#include <functional>

namespace platform {

class Latency {
public:
    // Runs `fn` after `seconds` of real time, in the task phase of a later frame. Without a
    // running engine (plain unit code) it runs at once. An exception from `fn` is logged.
    static void After(double seconds, std::function<void()> fn);
};

}  // namespace platform
