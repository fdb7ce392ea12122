#include "kit/backend/BackendWorkers.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/tasks/WorkEnds.h"

namespace kit {
namespace {

// The workers under way. One that ends lets go of its thread at once (a session makes one a
// progress report, and a kept thread keeps its stack); JoinAll waits for the count to reach 0.
struct Workers {
    std::mutex lock;
    std::condition_variable ended;
    std::map<std::thread::id, std::thread> running;
};

Workers& State() {
    static Workers workers;
    return workers;
}

// The worker's last step: nothing of its own is left to run once it is off the list.
void Release(std::thread::id self) {
    Workers& state = State();
    std::lock_guard lock(state.lock);
    auto it = state.running.find(self);
    if (it != state.running.end()) {
        it->second.detach();
        state.running.erase(it);
    }
    state.ended.notify_all();
}

}  // namespace

void BackendWorkers::Start(std::function<void()> work) {
    Workers& state = State();
    std::lock_guard lock(state.lock);
    engine::MainThreadDispatcher::WorkStarted();
    // The thread finds itself on the list only after this lock is let go.
    std::thread thread([work = std::move(work)]() mutable {
        {
            engine::WorkEnds ended;
            std::function<void()> own = std::move(work);
            own();
        }
        Release(std::this_thread::get_id());
    });
    const std::thread::id id = thread.get_id();
    state.running.emplace(id, std::move(thread));
}

void BackendWorkers::JoinAll() {
    Workers& state = State();
    std::unique_lock lock(state.lock);
    state.ended.wait(lock, [&] { return state.running.empty(); });
}

}  // namespace kit
