#include "game/services/MemoryCleaner.h"

#include <malloc.h>

#include "engine/core/Log.h"
#include "game/core/util/RoutineHostExtensions.h"

namespace game {

namespace {

// Clears the mark however the run ends: finished, or dropped with its host (the engine's end
// destroys routines without resuming them), so that a later call is not refused for good.
struct RunEnd {
    void (*clear)();
    ~RunEnd() { clear(); }
};

}  // namespace

void MemoryCleaner::CleanUp() {
    {
        std::lock_guard lock(lockObject);
        if (running_) return;
        running_ = true;
        ++runs_;
    }
    // Started outside the lock: a routine dropped at once clears the mark itself.
    engine::Coroutine started = RoutineHostExtensions::StartRoutine(Run(), engine::Ref<engine::Behaviour>());
    // No host once quitting has begun: nothing runs, and nothing stays marked as running.
    if (!started) MarkEnded();
}

void MemoryCleaner::MarkEnded() {
    std::lock_guard lock(lockObject);
    running_ = false;
}

// The unused memory goes back twice: once at once, once after a frame in which the scenes
// that were just left have let go of what they held.
engine::Routine MemoryCleaner::Run() {
    RunEnd end{&MemoryCleaner::MarkEnded};
    malloc_trim(0);
    co_await engine::NextFrame();
    malloc_trim(0);
    engine::Log::Info("MemoryCleaner: unused memory released");
}

bool MemoryCleaner::IsRunning() {
    std::lock_guard lock(lockObject);
    return running_;
}

int MemoryCleaner::Runs() {
    std::lock_guard lock(lockObject);
    return runs_;
}

}  // namespace game
