#include "kit/backend/BackendWorkers.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/WorkEnds.h"

namespace kit {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::thread>& Threads() {
    static std::vector<std::thread> threads;
    return threads;
}

}  // namespace

void BackendWorkers::Start(std::function<void()> work) {
    std::lock_guard lock(Lock());
    engine::MainThreadDispatcher::WorkStarted();
    Threads().emplace_back([work = std::move(work)] {
        engine::WorkEnds ended;
        work();
    });
}

void BackendWorkers::JoinAll() {
    while (true) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(Lock());
            threads.swap(Threads());
        }
        if (threads.empty()) return;
        for (auto& t : threads) t.join();
    }
}

}  // namespace kit
