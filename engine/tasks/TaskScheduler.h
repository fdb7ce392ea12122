#pragma once
#include <coroutine>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

// Real-time delays, next-frame yields and owner-bound completion sources of tasks; drained in
// the frame's task phase, after the routines and after what worker threads posted to the main
// thread. One comes with every engine, as its system.
class TaskScheduler final : public EngineSystem {
public:
    TaskScheduler();
    ~TaskScheduler() override;
    // The scheduler of the running engine; Get throws when no engine runs.
    static TaskScheduler* Current() { return current_; }
    static TaskScheduler& Get();

    void AddTimer(double dueRealtime, std::coroutine_handle<> h);
    void AddNextFrame(std::coroutine_handle<> h);
    void Watch(std::weak_ptr<detail::TaskStateBase> state, const Object* owner);
    void Tick(double realtime);
    void Clear();
    size_t pendingTimers() const { return timers_.size(); }

    void AfterUpdate() override;
    void OnEngineEnding() override;

private:
    static inline TaskScheduler* current_ = nullptr;
    TaskScheduler* previous_ = nullptr;
    std::map<std::pair<double, uint64_t>, detail::FrameOwner> timers_;
    uint64_t seq_ = 0;
    std::vector<detail::FrameOwner> nextFrame_;
    struct Watched {
        std::weak_ptr<detail::TaskStateBase> state;
        std::shared_ptr<detail::Liveness> owner;
    };
    std::vector<Watched> watched_;
};

}  // namespace engine
