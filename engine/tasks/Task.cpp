/*
 * Ends tasks, frees the coroutines waiting on them and builds the combining helpers on top.
 * Complete resumes the waiters and then runs the callbacks; Abandon destroys the waiters and drops
 * the callbacks unrun. The done flag is set before Complete, so a coroutine that awaits the task
 * from then on continues without queuing.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace detail {

TaskStateBase::~TaskStateBase() {
    if (error && !observed && !ownerGone) Log::Exception(error, "unobserved task failure");
}

void TaskStateBase::Complete() {
    // After these moves only locals are used, since a resumed waiter may release the last
    // reference to this state.
    auto w = std::move(waiters);
    waiters.clear();
    auto c = std::move(callbacks);
    callbacks.clear();
    for (auto& f : w) f.Resume();
    for (auto& fn : c) Engine::Guard("task continuation", fn);
}

void TaskStateBase::Abandon() {
    if (done || abandoned) return;
    abandoned = true;
    callbacks.clear();
    auto w = std::move(waiters);
    waiters.clear();
    // Destroying the waiting frames here frees the chain that awaited this task.
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> h) {
    if (abandoned) {
        // The frame may hold the last reference to this state, so no member may be touched after
        // this.
        h.destroy();
        return;
    }
    waiters.emplace_back(h);
}

void WatchOwner(std::weak_ptr<TaskStateBase> state, const Object* owner) {
    if (TaskScheduler* tasks = TaskScheduler::Current()) tasks->Watch(std::move(state), owner);
}

void AddTimer(double due, std::coroutine_handle<> h) { TaskScheduler::Get().AddTimer(due, h); }
void AddNextFrame(std::coroutine_handle<> h) { TaskScheduler::Get().AddNextFrame(h); }
double Realtime() { return Engine::Get().time().realtime; }

}  // namespace detail

Task<> Delay(int milliseconds) { co_await DelayAwaiter{milliseconds}; }

Task<> CompletedTask() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    // The tasks are already running, so awaiting them in turn lasts as long as the slowest. The
    // error kept is the first in list order, not in time.
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    TaskCompletionSource<int> tcs;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            tcs.TrySetResult(static_cast<int>(i));
            break;
        }
    }
    if (!tcs.isCompleted()) {
        for (size_t i = 0; i < tasks.size(); ++i) {
            // The callbacks share one source: the first task to end sets its index, even if it
            // failed, and later calls change nothing.
            tasks[i].ContinueWith([tcs, i]() mutable { tcs.TrySetResult(static_cast<int>(i)); });
        }
    }
    co_return co_await tcs.task();
}

void Forget(const Task<>& task, const char* what) {
    auto st = task.state();
    if (!st) return;
    std::string name = what;
    // The callback holds the state that stores it; Complete or Abandon ends that cycle by emptying
    // the list.
    auto report = [st, name] {
        if (st->error && !st->ownerGone) {
            st->observed = true;
            Log::Exception(st->error, name);
        }
    };
    if (st->done) report();
    else st->callbacks.push_back(report);
}

}  // namespace engine
