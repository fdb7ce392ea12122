#pragma once
// Routines: C++20 coroutines owned by a Behaviour and resumed by the engine at frame points.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);   // game time
//       co_await NextFrame();
//       co_await WaitUntil([&] { return done; });
//       co_await Other();                // a nested routine, to its end
//   }
//   StartCoroutine(Blink());
//
// A routine ends without resuming when its owner is destroyed or its object becomes
// inactive (its scene unloaded included); disabling only the component does not end it.
//
// g++ 12 destroys a lambda temporary written inside a co_await expression twice: name such a
// lambda in a local before the co_await (`auto done = [&] {...}; co_await WaitUntil(done);`).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
struct RoutineState;
class Coroutine;
struct WaitForRoutine;
template <class T> class Task;

namespace detail {
struct TaskStateBase;
struct FrameOwner;
}

struct RoutineWait {
    enum class Kind { None, NextFrame, Frames, GameSeconds, RealSeconds, FixedStep, Until, EndOfFrame };
    Kind kind = Kind::None;
    int fromFrame = 0;
    int frames = 0;
    double until = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;
        std::exception_ptr childError;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class A>
            requires(!std::is_same_v<std::remove_cvref_t<A>, Coroutine>)
        A&& await_transform(A&& a) {
            return std::forward<A>(a);
        }
        WaitForRoutine await_transform(const Coroutine& c);
        template <class T> auto await_transform(Task<T>& task);
        template <class T> auto await_transform(Task<T>&& task);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    bool valid() const { return static_cast<bool>(h_); }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine runs it nested, to its end.
    bool await_ready() const noexcept { return !h_; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();

private:
    Handle h_;
    promise_type* awaitingParent_ = nullptr;
};

// The running state of one started routine: its stack of nested frames and its current wait.
struct RoutineState {
    Ref<Behaviour> owner;
    std::vector<Routine::Handle> stack;
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
    bool done = false;
    std::vector<std::function<void()>> onDone;  // called only when it ends normally
    std::vector<std::unique_ptr<detail::FrameOwner>> taskWaiters;
    ~RoutineState();
};

// A handle to a started routine. Awaiting it (in a routine or a task) waits for its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
    bool operator==(const Coroutine& o) const { return state_.lock() == o.state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// --- wait instructions ---
namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait);
int FrameCount();
double GameTime();
double RealTime();
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    explicit WaitFrames(int n) : frames(n) {}
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which at least `seconds` of game time have passed since the
// wait began; a wait of 0 or less resumes next frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise it is asked once a frame, after
// Update.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Awaiting a started routine's handle inside a routine.
struct WaitForRoutine {
    Coroutine handle;
    bool await_ready() const { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine

#include "engine/tasks/Task.h"

namespace engine {

template <class T>
struct RoutineTaskWait {
    std::shared_ptr<detail::TaskState<T>> st;
    bool await_ready() const noexcept { return st->done; }
    void await_suspend(Routine::Handle h) const {
        auto s = st;
        RoutineWait w;
        w.kind = RoutineWait::Kind::Until;
        w.condition = [s] { return s->done; };
        detail::SetWait(h, std::move(w));
    }
    T await_resume() {
        st->RethrowIfFaulted();
        if constexpr (!std::is_void_v<T>) return std::move(*st->value);
    }
};

template <class T>
auto Routine::promise_type::await_transform(Task<T>& task) {
    return RoutineTaskWait<T>{task.state()};
}
template <class T>
auto Routine::promise_type::await_transform(Task<T>&& task) {
    return RoutineTaskWait<T>{task.state()};
}

// Awaiting a started routine from a task: continues when it ends; never when it is killed.
struct CoroutineTaskAwaiter {
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
inline CoroutineTaskAwaiter operator co_await(const Coroutine& c) { return CoroutineTaskAwaiter{c.state()}; }

}  // namespace engine
