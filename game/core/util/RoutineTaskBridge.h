#pragma once
// Routines and tasks waiting for each other: a routine run as an awaitable task, and a task
// awaited inside a routine.
#include <exception>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/tasks/Task.h"

namespace game {

namespace detail {
// Ends the awaiting routine, with every routine it is nested in, without resuming it: the way
// an owner's death ends it.
struct EndRoutineSilently {
    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h) const noexcept {
        if (engine::RoutineState* s = h.promise().state) s->stopped = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

class RoutineTaskBridge {
public:
    // Starts `routine` on `owner` and completes when it has run to its end. When it does not
    // get there (its owner deactivated or destroyed, the routine stopped) the task never
    // completes and what awaits it is freed. A missing owner fails the task with
    // MissingReferenceError; an error raised by the routine fails it with that error.
    static engine::Task<> ExecuteRoutineAsync(engine::Ref<engine::Behaviour> owner, engine::Routine routine);

    // Asks once a frame, from the starting step, whether `task` has finished (completed or
    // failed) and then ends; it reads neither result nor error. A task that can no longer
    // finish (what it waited for is gone) ends the routine silently.
    template <class T>
    static engine::Routine WaitAsRoutine(engine::Task<T> task);

private:
    // Runs `routine` nested to its end, then hands the outcome to `afterExecutionCallback`.
    static engine::Routine tempRoutine(engine::Routine routine,
                                       std::function<void(std::exception_ptr)> afterExecutionCallback);
};

template <class T>
engine::Routine RoutineTaskBridge::WaitAsRoutine(engine::Task<T> task) {
    auto state = task.state();
    if (!state) co_return;
    while (!state->done) {
        if (state->abandoned) co_await detail::EndRoutineSilently{};
        co_await engine::NextFrame();
    }
}

}  // namespace game
