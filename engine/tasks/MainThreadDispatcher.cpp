/*
 * Hands actions from other threads to the main thread through one queue under one mutex. Post adds
 * an action and wakes waiters, and Drain takes the whole queue and runs it. A worker must post
 * before it calls WorkEnded, or WaitWhileWorking can return on a count of 0 with the queue still
 * empty.
 */
#include "engine/tasks/MainThreadDispatcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::mutex mutex;
std::deque<std::function<void()>> queue;
std::condition_variable changed;
int working = 0;
// Whether `queue` holds anything: most frames have nothing to drain and skip the lock.
std::atomic<bool> queued{false};
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(action));
        queued.store(true, std::memory_order_release);
    }
    changed.notify_all();
}

void MainThreadDispatcher::WorkStarted() {
    std::lock_guard lock(mutex);
    ++working;
}

void MainThreadDispatcher::WorkEnded() {
    {
        std::lock_guard lock(mutex);
        if (working > 0) --working;
    }
    changed.notify_all();
}

bool MainThreadDispatcher::WaitWhileWorking(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, deadline, [] { return !queue.empty() || working == 0; });
}

void MainThreadDispatcher::Drain() {
    if (!queued.load(std::memory_order_acquire)) return;
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
        queued.store(false, std::memory_order_relaxed);
    }
    // Runs without the lock, so an action may call Post; what it posts waits for the next Drain.
    for (auto& fn : batch) Engine::Guard("main-thread action", fn);
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(mutex);
    return queue.size();
}

void MainThreadDispatcher::Clear() {
    // Declared before the lock and so destroyed after the unlock: destructors of captured values
    // may then call Post without a deadlock.
    std::deque<std::function<void()>> drop;
    std::lock_guard lock(mutex);
    drop.swap(queue);
    queued.store(false, std::memory_order_relaxed);
}

}  // namespace engine
