/*
 * Keeps the state of each started routine and resumes it when its wait falls due. Start runs a
 * routine to its first wait; Tick then walks the list at each frame point, asks Due and hands due
 * routines to Resume, which calls Finish at their end. Stopping only sets a mark: Sweep, at the
 * end of a Tick, takes marked and finished states off the list and so destroys their frames.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool OwnerLive(const RoutineState& s) {
    Behaviour* b = s.owner.tryGet();
    return b && !b->IsDestroyPending() && b->gameObject()->activeInHierarchy();
}

// Float durations (0.1f) sit a hair above their decimal value; a wait is due within this.
constexpr double kTimeSlack = 1e-5;

// Before the task scheduler and every other system: routines resume before task continuations.
constexpr int kRoutineSchedulerOrder = -3000;

}  // namespace

ENGINE_REGISTER_SYSTEM(RoutineScheduler);

RoutineScheduler::RoutineScheduler() : EngineSystem(kRoutineSchedulerOrder), previous_(current_) { current_ = this; }

RoutineScheduler::~RoutineScheduler() {
    // Done while current_ is still set, so frame destructors that call Get() reach this scheduler.
    Clear();
    current_ = previous_;
}

RoutineScheduler& RoutineScheduler::Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

// The routine runs to its first wait before this returns, so the handle may already have ended. A
// refused routine is destroyed with the parameter, without having run.
Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        Log::ErrorF("Coroutine couldn't be started because the game object '{}' is inactive!",
                    owner ? owner->name() : std::string("?"));
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = Ref<Behaviour>(owner);
    auto h = routine.release();
    h.promise().state = state.get();
    state->stack.push_back(h);
    states_.push_back(state);
    // The test above lets through an owner that is pending destruction; this makes the next Tick
    // look for it.
    startedSinceCheck_ = true;
    Coroutine handle{state};
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(const Coroutine& handle) {
    if (auto s = handle.state()) {
        // Only marked, because a routine may stop itself, and destroying a frame while it executes
        // is undefined behaviour.
        s->stopped = true;
        sweepNeeded_ = true;
    }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& s : states_)
        if (s->owner.tryGet() == owner) {
            s->stopped = true;
            sweepNeeded_ = true;
        }
}

void RoutineScheduler::EndOrphans() {
    orphansCheckedAt_ = Engine::hierarchyVersion();
    startedSinceCheck_ = false;
    for (auto& s : states_)
        if (!s->stopped && !s->done && !OwnerLive(*s)) {
            s->stopped = true;
            sweepNeeded_ = true;
        }
}

void RoutineScheduler::NoteWait(RoutineWait::Kind kind) {
    if (kind == RoutineWait::Kind::FixedStep) mayWaitFixedStep_ = true;
    else if (kind == RoutineWait::Kind::EndOfFrame) mayWaitEndOfFrame_ = true;
}

bool RoutineScheduler::Due(const RoutineState& s, Point point, const TimeState& t) const {
    const auto& w = s.wait;
    using K = RoutineWait::Kind;
    if (point == Point::FixedStep) return w.kind == K::FixedStep;
    if (point == Point::EndOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::NextFrame: return t.frameCount > w.fromFrame;
        // Three frames begun in frame 10 are due from frame 13 on.
        case K::Frames: return t.frameCount >= w.fromFrame + w.frames;
        // The frame test keeps a wait from ending in the frame it began in. As 0.1f is about
        // 0.1000000015, a wait begun at 2.0 would miss a clock reading 2.1 without the slack.
        case K::GameSeconds: return t.frameCount > w.fromFrame && t.time + kTimeSlack >= w.until;
        case K::RealSeconds: return t.frameCount > w.fromFrame && t.realtime + kTimeSlack >= w.until;
        case K::Until: return w.condition && w.condition();
        default: return false;
    }
}

void RoutineScheduler::Tick(Point point) {
    if (startedSinceCheck_ || orphansCheckedAt_ != Engine::hierarchyVersion()) EndOrphans();
    bool* mayWait = point == Point::FixedStep ? &mayWaitFixedStep_ : point == Point::EndOfFrame ? &mayWaitEndOfFrame_ : nullptr;
    if (mayWait && !*mayWait) {
        Sweep();
        return;
    }
    const RoutineWait::Kind pointKind = point == Point::FixedStep ? RoutineWait::Kind::FixedStep : RoutineWait::Kind::EndOfFrame;
    // Lowered before the walk, so that a resumed routine waiting for this point again can raise it
    // through NoteWait.
    if (mayWait) *mayWait = false;
    const TimeState& t = Engine::Get().time();
    // Routines started during the walk are appended after these, having already run to their first
    // wait. The size test below covers a list that shrinks meanwhile, as Clear makes it do.
    size_t n = states_.size();
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        // Most routines wait on a clock and are not due: those are passed over without taking
        // a count on them. A condition (game code) or a resume may change the list, so a
        // routine gets its count before either runs.
        const RoutineState& waiting = *states_[i];
        if (waiting.stopped || waiting.done || waiting.running) continue;
        if (waiting.wait.kind != RoutineWait::Kind::Until && !Due(waiting, point, t)) continue;
        auto s = states_[i];
        bool due = false;
        try {
            due = Due(*s, point, t);
        } catch (const std::exception& e) {
            // The condition runs outside the coroutine, so the routine's body can't catch this
            // error; the routine is stopped and the walk goes on.
            Log::Exception(e, "routine wait condition");
            s->stopped = true;
            sweepNeeded_ = true;
            continue;
        }
        if (due) Resume(s);
    }
    // A routine that waits for this point again, or still, said so through NoteWait or is
    // found here.
    if (mayWait)
        for (size_t i = 0; i < n && i < states_.size() && !*mayWait; ++i)
            *mayWait = states_[i]->wait.kind == pointKind && !states_[i]->stopped && !states_[i]->done;
    Sweep();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->stack.empty()) return;
    // Reset before resuming, since the frame writes its next wait into this same field as it
    // suspends.
    s->wait = RoutineWait{};
    s->running = true;
    s->stack.back().resume();
    s->running = false;
    if (s->done) Finish(s);
    // A Sweep made during the resume keeps a running state yet lowers the flag, so it is raised
    // again here.
    if (s->stopped) sweepNeeded_ = true;
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    sweepNeeded_ = true;
    auto& root = s->stack.front().promise();
    if (root.error) {
        std::string where = "routine";
        if (auto* b = s->owner.tryGet()) where = "routine of " + (b->typeName().empty() ? std::string("a behaviour") : b->typeName()) + " on '" + b->name() + "'";
        Log::Exception(root.error, where);
        return;
    }
    auto callbacks = std::move(s->onDone);
    for (auto& fn : callbacks) Engine::Guard("routine completion", fn);
    auto waiters = std::move(s->taskWaiters);
    for (auto& w : waiters) w->Resume();
}

void RoutineScheduler::Sweep() {
    if (!sweepNeeded_) return;
    // Lowered before frames are destroyed, so a Stop made by one of their destructors counts for
    // the next Sweep.
    sweepNeeded_ = false;
    // Frames are destroyed outside the vector, since their destructors may start routines.
    std::vector<std::shared_ptr<RoutineState>> ended;
    // Stable, so the remaining routines keep the order in which Tick resumes them. A running one
    // stays, as its frame is still executing.
    auto it = std::stable_partition(states_.begin(), states_.end(), [](const auto& s) {
        return !(s->running == false && (s->done || s->stopped));
    });
    ended.assign(std::make_move_iterator(it), std::make_move_iterator(states_.end()));
    states_.erase(it, states_.end());
    ended.clear();
}

void RoutineScheduler::Clear() {
    // Moved out first, so frame destructors that call back in don't meet a list being torn down.
    auto all = std::move(states_);
    states_.clear();
    all.clear();
}

}  // namespace engine
