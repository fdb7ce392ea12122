#include "engine/tasks/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::mutex mutex;
std::deque<std::function<void()>> queue;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
    }
    for (auto& fn : batch) Engine::Guard("main-thread action", fn);
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(mutex);
    return queue.size();
}

void MainThreadDispatcher::Clear() {
    std::deque<std::function<void()>> drop;
    std::lock_guard lock(mutex);
    drop.swap(queue);
}

}  // namespace engine
