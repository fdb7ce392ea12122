#pragma once
// Tasks: eager C++20 coroutines for the asynchronous steps of the game. Every continuation runs
// on the main thread. A suspended task is owned by what it waits for; when that goes away
// without completing (its owner destroyed, its routine ended, the engine torn down), the
// waiting frames are freed and never resumed.
//
//   Task<bool> GetHelp() { co_await Delay(250); co_return true; }
//
// A task has an owner when its first parameter is a Ref to an object (`Task<> Opening(Ref<Level2>
// self)`) or when it is a member function of an object. When the owner is destroyed while the
// task awaits (a tween, a text, a delay, another task), the task ends there without running
// on, as a routine does, and without a word; a task that awaits it and whose own owner lives
// gets a MissingReferenceError naming the object that went.
//
// g++ 12 destroys a lambda temporary written inside a co_await expression twice: name such a
// lambda in a local before the co_await (`auto done = [&] {...}; co_await WaitUntil(done);`).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {

// The single owner of a suspended coroutine frame: resumes it once, or destroys it.
struct FrameOwner {
    std::coroutine_handle<> h;
    explicit FrameOwner(std::coroutine_handle<> handle) : h(handle) {}
    FrameOwner(FrameOwner&& o) noexcept : h(o.h) { o.h = {}; }
    FrameOwner& operator=(FrameOwner&&) = delete;
    FrameOwner(const FrameOwner&) = delete;
    ~FrameOwner() {
        if (h) h.destroy();
    }
    void Resume() {
        auto x = h;
        h = {};
        if (x) x.resume();
    }
};

// What a task's first parameter (or, for a member function, its object) says about its owner.
template <class X>
std::shared_ptr<Liveness> OwnerOf(const X& x) {
    if constexpr (requires { x.life(); }) return x.life();
    else if constexpr (std::is_class_v<X> && std::is_base_of_v<Object, X>) return x.liveness();
    else return nullptr;
}

// Thrown into an owned task at an await whose owner was destroyed meanwhile: it ends the task
// there (no std::exception, so that a task's own `catch (const std::exception&)` lets it by).
struct OwnerGone {
    std::shared_ptr<Liveness> owner;
};

template <class A>
decltype(auto) AwaiterOf(A&& a) {
    if constexpr (requires { std::forward<A>(a).operator co_await(); }) return std::forward<A>(a).operator co_await();
    else if constexpr (requires { operator co_await(std::forward<A>(a)); }) return operator co_await(std::forward<A>(a));
    else return std::forward<A>(a);
}

// An await inside a task: with an owner, the task goes on from it only while the owner lives.
template <class A>
struct OwnedAwait {
    A inner;
    const std::shared_ptr<Liveness>* owner;  // the promise's; null: the task has none
    bool await_ready() { return inner.await_ready(); }
    template <class P>
    auto await_suspend(std::coroutine_handle<P> h) {
        return inner.await_suspend(h);
    }
    decltype(auto) await_resume() {
        if (owner && *owner && !(*owner)->object) throw OwnerGone{*owner};
        return inner.await_resume();
    }
};

struct TaskStateBase {
    bool done = false;
    bool abandoned = false;
    bool observed = false;
    // Ended at an await because its owner was destroyed: `error` names the owner for whoever
    // awaits the task, and nobody else hears of it.
    bool ownerGone = false;
    std::exception_ptr error;
    std::vector<FrameOwner> waiters;
    std::vector<std::function<void()>> callbacks;

    virtual ~TaskStateBase();
    // Resumes the waiters inline, on the main thread.
    void Complete();
    // Nothing will complete this: drop the waiters, freeing their frames.
    void Abandon();
    void AddWaiter(std::coroutine_handle<> h);
    void RethrowIfFaulted() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> st;
    bool await_ready() const noexcept { return st->done; }
    void await_suspend(std::coroutine_handle<> h) { st->AddWaiter(h); }
    T await_resume() {
        st->RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return std::move(*st->value);
    }
};

template <class T, class Derived>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<Liveness> owner;  // null: the task has none

    PromiseBase() = default;
    template <class First, class... Rest>
    explicit PromiseBase(const First& first, const Rest&...) : owner(OwnerOf(first)) {}

    template <class A>
    auto await_transform(A&& a) {
        using Awaiter = std::remove_cvref_t<decltype(AwaiterOf(std::forward<A>(a)))>;
        return OwnedAwait<Awaiter>{AwaiterOf(std::forward<A>(a)), owner ? &owner : nullptr};
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<Derived> h) noexcept {
            auto st = h.promise().state;
            st->done = true;
            h.destroy();
            st->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        try {
            throw;
        } catch (const OwnerGone& gone) {
            state->error = std::make_exception_ptr(MissingReferenceError(MissingMessage(*gone.owner)));
            state->ownerGone = true;
        } catch (...) {
            state->error = std::current_exception();
        }
    }
    ~PromiseBase() {
        if (!state->done) state->Abandon();
    }
};

}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseBase<T, promise_type> {
        using detail::PromiseBase<T, promise_type>::PromiseBase;
        Task get_return_object() { return Task(this->state); }
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

    bool valid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }
    // The value of a completed task; rethrows its error. Throws when not completed.
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("Task result read before completion");
        state_->RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }
    // Calls `fn` on completion (at once when already completed); not on abandonment.
    void ContinueWith(std::function<void()> fn) const;

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>{state_}; }
    const std::shared_ptr<detail::TaskState<T>>& state() const { return state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
struct Task<void>::promise_type : detail::PromiseBase<void, Task<void>::promise_type> {
    using detail::PromiseBase<void, Task<void>::promise_type>::PromiseBase;
    Task<void> get_return_object() { return Task<void>(this->state); }
    void return_void() {}
};

template <class T>
void Task<T>::ContinueWith(std::function<void()> fn) const {
    if (!state_) return;
    if (state_->done) fn();
    else state_->callbacks.push_back(std::move(fn));
}

namespace detail {
void WatchOwner(std::weak_ptr<TaskStateBase> state, const Object* owner);
void AddTimer(double dueRealtime, std::coroutine_handle<> h);
void AddNextFrame(std::coroutine_handle<> h);
double Realtime();
}  // namespace detail

// A task completed by hand. Copies share one task. When the last copy goes away, or the
// bound owner is destroyed, before a result was set, the task is abandoned: what awaits it
// is freed and never resumed.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : token_(std::make_shared<Token>(std::make_shared<detail::TaskState<T>>())) {
        // Known to the engine, so that a source nobody completes is freed with it.
        detail::WatchOwner(token_->st, nullptr);
    }

    Task<T> task() const { return Task<T>(token_->st); }
    bool isCompleted() const { return token_->st->done; }

    template <class V = T, class = std::enable_if_t<!std::is_void_v<V>>>
    bool TrySetResult(V value) {
        if (!Settable()) return false;
        token_->st->value.emplace(std::move(value));
        Finish();
        return true;
    }
    template <class V = T, class = std::enable_if_t<std::is_void_v<V>>>
    bool TrySetResult() {
        if (!Settable()) return false;
        Finish();
        return true;
    }
    template <class... V>
    void SetResult(V&&... v) {
        if (!TrySetResult(std::forward<V>(v)...)) throw std::logic_error("TaskCompletionSource already completed");
    }
    bool TrySetException(std::exception_ptr e) {
        if (!Settable()) return false;
        token_->st->error = std::move(e);
        Finish();
        return true;
    }
    // Abandons the task when `owner` is destroyed first.
    void BindOwner(Object* owner);
    // Abandons it now: what awaits it is freed and never resumed.
    void Abandon() { token_->st->Abandon(); }

private:
    struct Token {
        std::shared_ptr<detail::TaskState<T>> st;
        explicit Token(std::shared_ptr<detail::TaskState<T>> s) : st(std::move(s)) {}
        ~Token() {
            if (!st->done) st->Abandon();
        }
    };
    bool Settable() const { return !token_->st->done && !token_->st->abandoned; }
    void Finish() {
        token_->st->done = true;
        token_->st->Complete();
    }
    std::shared_ptr<Token> token_;
};

template <class T>
void TaskCompletionSource<T>::BindOwner(Object* owner) {
    detail::WatchOwner(token_->st, owner);
}

// Continues after `milliseconds` of real time, on the main thread, in the frame's task phase.
struct DelayAwaiter {
    int milliseconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::AddTimer(detail::Realtime() + milliseconds / 1000.0, h);
    }
    void await_resume() const noexcept {}
};
Task<> Delay(int milliseconds);

// Continues in the next frame's task phase.
struct YieldAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::AddNextFrame(h); }
    void await_resume() const noexcept {}
};
inline YieldAwaiter Yield() { return {}; }

Task<> CompletedTask();
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

// Completes when every task has completed; rethrows the first error.
Task<> WhenAll(std::vector<Task<>> tasks);
// Completes with the index of the first task to complete.
Task<int> WhenAny(std::vector<Task<>> tasks);

// Logs a task's error when it fails; for tasks started and not awaited.
void Forget(const Task<>& task, const char* what = "task");

}  // namespace engine
