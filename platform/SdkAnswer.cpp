/*
 * Runs an SDK's answer inside the call, after a wait, or on a fresh thread started once that wait
 * is over. Worker threads gather in one list guarded by a mutex until JoinWorkers takes them out
 * and joins them.
 */
#include "platform/SdkAnswer.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/WorkEnds.h"
#include "platform/Latency.h"

namespace platform {
namespace {

std::mutex workersMutex;
std::vector<std::thread>& Workers() {
    static std::vector<std::thread> workers;
    return workers;
}

void StartWorker(std::function<void()> answer) {
    std::lock_guard lock(workersMutex);
    // Announced before the thread exists, so a quick answer cannot finish before its start was
    // counted.
    engine::MainThreadDispatcher::WorkStarted();
    Workers().emplace_back([answer = std::move(answer)] {
        engine::WorkEnds ended;
        answer();
    });
}

}  // namespace

void SdkAnswer::Deliver(const AnswerScript& script, std::function<void()> answer) {
    switch (script.mode) {
        case AnswerMode::AtOnce: answer(); return;
        case AnswerMode::MainThreadLater: Latency::After(script.delaySeconds, std::move(answer)); return;
        case AnswerMode::WorkerThread:
            Latency::After(script.delaySeconds, [answer = std::move(answer)]() mutable { StartWorker(std::move(answer)); });
            return;
    }
}

void SdkAnswer::JoinWorkers() {
    std::vector<std::thread> done;
    {
        std::lock_guard lock(workersMutex);
        // Joined outside the lock, so StartWorker can still take the mutex meanwhile; a worker
        // added after the swap waits for the next call.
        done.swap(Workers());
    }
    for (auto& t : done) t.join();
}

}  // namespace platform
