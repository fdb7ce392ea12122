#pragma once
// Blocking back-end work (a request, a file write) off the main thread: the work runs on a worker
// thread and the returned task completes on the main thread, with the work's result or error.
// A worker lets go of its thread when its work ends; JoinAll waits until every one has ended.
#include <exception>
#include <functional>
#include <type_traits>

#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/Task.h"

namespace kit {

class BackendWorkers {
public:
    static void Start(std::function<void()> work);
    static void JoinAll();  // for shutdown and tests
};

template <class F, class R = std::invoke_result_t<F&>>
engine::Task<R> OffMainThread(F work) {
    engine::TaskCompletionSource<R> source;
    engine::Task<R> task = source.task();
    BackendWorkers::Start([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                engine::MainThreadDispatcher::Post([source]() mutable { source.TrySetResult(); });
            } else {
                R result = work();
                engine::MainThreadDispatcher::Post([source, result = std::move(result)]() mutable { source.TrySetResult(std::move(result)); });
            }
        } catch (...) {
            engine::MainThreadDispatcher::Post([source, error = std::current_exception()]() mutable { source.TrySetException(error); });
        }
    });
    return task;
}

}  // namespace kit
