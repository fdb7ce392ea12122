#pragma once
// The queue that worker threads post to; the engine drains it on the main thread every frame.
#include <chrono>
#include <functional>

namespace engine {

class MainThreadDispatcher {
public:
    // Safe from any thread.
    static void Post(std::function<void()> action);
    // Runs what was queued before the call; each action guarded so one failure stops none else.
    static void Drain();
    static size_t Pending();
    static void Clear();

    // Work that runs on another thread and posts or flags its answer, from its start to its
    // end (after the post): tests hold the simulated clock still while any runs.
    static void WorkStarted();
    static void WorkEnded();
    // Blocks until something is posted, no such work runs, or the deadline; true unless the
    // deadline passed.
    static bool WaitWhileWorking(std::chrono::steady_clock::time_point deadline);
};

}  // namespace engine
