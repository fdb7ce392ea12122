/*
 * Runs a function after a wait, through a forgotten engine task.
 */
#include "platform/Latency.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"

namespace platform {
namespace {

// Both parameters are taken by value, so they live in the coroutine across the wait.
engine::Task<> RunLater(int milliseconds, std::function<void()> fn) {
    co_await engine::Delay(milliseconds);
    fn();
}

}  // namespace

void Latency::After(double seconds, std::function<void()> fn) {
    if (!engine::Engine::Current()) {
        engine::Engine::Guard("platform callback", fn);
        return;
    }
    // Rounded to whole milliseconds: 0.3 s gives 300 and a negative wait 0. The one-day cap,
    // 86,400,000 ms, fits an int.
    int ms = static_cast<int>(std::lround(std::clamp(seconds, 0.0, 86400.0) * 1000.0));
    engine::Forget(RunLater(ms, std::move(fn)), "platform callback");
}

}  // namespace platform
