#pragma once
// The queue that worker threads post to; the engine drains it on the main thread every frame.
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
};

}  // namespace engine
