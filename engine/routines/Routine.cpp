/*
 * Moves control between a routine's nested frames and records what it waits for. Awaiting a child
 * routine pushes its frame on the stack of the shared RoutineState and runs it at once; the
 * child's end pops that frame and returns control, with any error, to the parent. A wait
 * instruction instead stores a RoutineWait in that state through SetWait, and the scheduler
 * resumes the innermost frame once it is due.
 */
#include "engine/routines/Routine.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        // Copied out first, since p lies in the frame that h.destroy() frees.
        auto parent = p.parent;
        parent.promise().childError = p.error;
        if (p.state && !p.state->stack.empty() && p.state->stack.back() == h) p.state->stack.pop_back();
        h.destroy();
        return parent;
    }
    // The root frame stays suspended on the stack, because Finish still reads its error there;
    // ~RoutineState destroys it later.
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    // From here the state's stack owns the child frame, so the Routine object must not destroy it
    // too.
    Handle child = release();
    awaitingParent_ = &parent.promise();
    child.promise().state = parent.promise().state;
    child.promise().parent = parent;
    parent.promise().state->stack.push_back(child);
    return child;
}

void Routine::await_resume() {
    // A child that failed hands its error to the awaiting frame, which rethrows it.
    if (awaitingParent_ && awaitingParent_->childError) {
        // Cleared as it is taken, or a later await in the same frame would throw the old error
        // again.
        auto e = std::exchange(awaitingParent_->childError, nullptr);
        std::rethrow_exception(e);
    }
}

WaitForRoutine Routine::promise_type::await_transform(const Coroutine& c) { return WaitForRoutine{c}; }

RoutineState::~RoutineState() {
    // Innermost first: a child frame refers to its parent.
    while (!stack.empty()) {
        auto h = stack.back();
        stack.pop_back();
        h.destroy();
    }
}

bool Coroutine::IsRunning() const {
    auto s = state_.lock();
    // A stopped routine counts as ended at once, though its frames live on until the scheduler
    // sweeps them.
    return s && !s->done && !s->stopped;
}

void CoroutineTaskAwaiter::await_suspend(std::coroutine_handle<> h) const {
    state->taskWaiters.push_back(std::make_unique<detail::FrameOwner>(h));
}

namespace detail {

void SetWait(Routine::Handle h, RoutineWait wait) {
    Engine& engine = Engine::Get();
    wait.fromFrame = engine.time().frameCount;
    // Without this note, a Tick for the fixed step or the end of the frame could skip its walk and
    // miss this wait.
    RoutineScheduler::Get().NoteWait(wait.kind);
    h.promise().state->wait = std::move(wait);
}

int FrameCount() { return Engine::Get().time().frameCount; }
double GameTime() { return Engine::Get().time().time; }
double RealTime() { return Engine::Get().time().realtime; }

}  // namespace detail

namespace {
RoutineWait MakeWait(RoutineWait::Kind k) {
    RoutineWait w;
    w.kind = k;
    return w;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { detail::SetWait(h, MakeWait(RoutineWait::Kind::NextFrame)); }

void WaitFrames::await_suspend(Routine::Handle h) const {
    auto w = MakeWait(RoutineWait::Kind::Frames);
    w.frames = frames;
    detail::SetWait(h, std::move(w));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto w = MakeWait(RoutineWait::Kind::GameSeconds);
    w.until = detail::GameTime() + seconds;
    detail::SetWait(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto w = MakeWait(RoutineWait::Kind::RealSeconds);
    w.until = detail::RealTime() + seconds;
    detail::SetWait(h, std::move(w));
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, MakeWait(RoutineWait::Kind::FixedStep));
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, MakeWait(RoutineWait::Kind::EndOfFrame));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto w = MakeWait(RoutineWait::Kind::Until);
    w.condition = condition;
    detail::SetWait(h, std::move(w));
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    auto w = MakeWait(RoutineWait::Kind::Until);
    auto c = condition;
    w.condition = [c] { return !c(); };
    detail::SetWait(h, std::move(w));
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    auto w = MakeWait(RoutineWait::Kind::Until);
    auto handle = this->handle;
    // Also true once the awaited routine is stopped or its state is gone, so the waiter goes on
    // instead of hanging.
    w.condition = [handle] { return !handle.IsRunning(); };
    detail::SetWait(h, std::move(w));
}

}  // namespace engine
