/*
 * Runs the clock of a tween and turns time into property writes and callbacks. A top-level tween
 * gets frame time in Advance, a nested one its place in GotoLocal, and both lead to GotoPosition,
 * which takes the start values on first use, crosses loops one by one and renders the point
 * reached. Render eases the progress and hands it to the subclass's Apply. A callback may kill the
 * tween, so `alive` is tested again before the property is written once more. Completing and
 * killing both signal the awaiters.
 */
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine::detail {
namespace {

// Frame deltas are floats summed in doubles: an end this close counts as reached.
constexpr double kEndTolerance = 1e-5;
// A loop far shorter than a frame: callbacks for at most this many loops per step.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

TweenCore::TweenCore() : ease(Tweens::defaultEase) {}

TweenCore::~TweenCore() = default;

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

// An endless tween counts as one loop here, which keeps the length finite for a sequence's layout.
// A delay of 0.5 and 3 loops of 2 s give 6.5.
double TweenCore::Span() const { return delay + duration * (loops < 1 ? 1 : loops); }

TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool TweenCore::MatchesObject(const Object* o) const {
    if (!o) return false;
    if (idObject && idObject->object == o) return true;
    if (!target || !target->object) return false;
    if (target->object == o) return true;
    auto* go = dynamic_cast<const GameObject*>(o);
    auto* c = go ? dynamic_cast<const Component*>(target->object) : nullptr;
    return c && c->gameObject() == go;
}

float TweenCore::Eased(float t) const {
    if (customEase) return customEase(t);
    if (ease == Ease::Linear) return t;
    return EvaluateEase(ease, t, overshoot, period);
}

void TweenCore::Fire(std::function<void()> TweenCallbacks::*which) {
    if (!callbacks_) return;
    const auto& slot = (*callbacks_).*which;
    if (!slot) return;
    // A copy: the callback may replace itself or free the tween's callbacks.
    auto fn = slot;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, "tween callback");
    } catch (...) {
        Log::Exception(std::current_exception(), "tween callback");
    }
}

TweenCallbacks& TweenCore::Callbacks() {
    if (!callbacks_) callbacks_ = std::make_unique<TweenCallbacks>();
    return *callbacks_;
}

Task<> TweenCore::EndTask() {
    if (Ended()) return CompletedTask();
    if (!waiters_) waiters_.emplace();
    return waiters_->task();
}

void TweenCore::SignalEnd() {
    if (!waiters_) return;
    // Emptied before the result is set, so the kill that follows a completion finds nothing left
    // to signal.
    auto w = std::move(*waiters_);
    waiters_.reset();
    w.TrySetResult();
}

void TweenCore::Release() {
    callbacks_.reset();
    customEase = nullptr;
}

void TweenCore::EnsureReady() {
    if (ready) return;
    // Set before Startup so that a call from inside it cannot take the start values twice;
    // ApplySpeed also requires it.
    ready = true;
    Startup();
    ApplySpeed();
}

void TweenCore::ApplySpeed() {
    if (!speedBased || speedApplied_ || !ready) return;
    speedApplied_ = true;
    double speed = duration;
    duration = speed > 0 ? Distance() / speed : 0;
}

void TweenCore::Advance(double dt) {
    if (!delayDone) {
        if (TargetGone()) {
            KillNow();
            return;
        }
        delayElapsed += dt;
        if (delayElapsed + kEndTolerance < delay) return;
        // Time beyond the delay goes into the tween: with a delay of 0.5 and 0.6 elapsed, it moves
        // on by 0.1.
        dt = std::max(0.0, delayElapsed - delay);
        delayDone = true;
    }
    GotoPosition(position + dt);
}

void TweenCore::GotoLocal(double local) {
    if (local + 1e-9 < delay) {
        if (ready && (position > 0 || complete)) RewindToStart();
        return;
    }
    GotoPosition(std::max(0.0, local - delay));
}

void TweenCore::Render(int loop, double posInLoop) {
    float t = duration > 0 ? static_cast<float>(posInLoop / duration) : 1.0f;
    // Mirrored before easing, so the way back retraces the same curve: loop 1 at a quarter of its
    // time shows the point 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Eased(t), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::GotoPosition(double pos) {
    if (!alive) return;
    if (TargetGone()) {
        // Nested: the whole sequence goes with the object it animates.
        Root()->KillNow();
        return;
    }
    EnsureReady();
    if (!alive) return;
    if (!started) {
        started = true;
        Fire(&TweenCallbacks::onPlay);
        Fire(&TweenCallbacks::onStart);
        if (!alive) return;
    }
    if (duration <= 0) {
        // Nothing to play: straight to the end.
        if (complete) return;
        if (loops < 1) loops = 1;
        completedLoops = loops;
        position = 0;
        // Without a duration the progress is 1, which yoyo turns into 0 when the last loop is an
        // odd one, so two yoyo loops finish at progress 0.
        Render(loops - 1, 0);
        if (!alive) return;
        Fire(&TweenCallbacks::onUpdate);
        if (!alive) return;
        Fire(&TweenCallbacks::onStepComplete);
        if (alive) FinishCompletion();
        return;
    }
    const bool reachesEnd = loops >= 0 && pos >= TotalDuration() - kEndTolerance;
    if (reachesEnd) {
        if (complete) return;
        pos = TotalDuration();
    }
    pos = std::max(0.0, pos);
    // Loops fully played; most steps stay in the loop they were in.
    const double loopStart = completedLoops * duration;
    // Staying in the current loop avoids the rounding of a division. Otherwise, at 1.2 s with
    // loops of 0.5 s, floor(2.4) gives 2 loops done, and the third is rendered at 0.2 s.
    int done = reachesEnd                                            ? loops
               : (pos >= loopStart && pos < loopStart + duration - 1e-9) ? completedLoops
                                                                     : static_cast<int>(std::floor(pos / duration + 1e-9));
    if (done < completedLoops) {
        // Moved back (a nested tween in a sequence playing backwards).
        completedLoops = done;
        complete = false;
    }
    // A crossed loop is rendered at its end before the next one begins, so a long frame still
    // reports the steps it passes, up to the limit.
    for (int crossed = 0; completedLoops < done; ++crossed) {
        if (crossed >= kMaxLoopsPerStep) {
            // Past the limit the remaining loops are only counted, with neither a render nor
            // onStepComplete.
            completedLoops = done;
            BeginLoop(completedLoops);
            break;
        }
        Render(completedLoops, duration);
        if (!alive) return;
        ++completedLoops;
        // The last loop has no successor to begin; its onStepComplete comes below, after onUpdate.
        if (reachesEnd && completedLoops == loops) break;
        Fire(&TweenCallbacks::onStepComplete);
        if (!alive) return;
        BeginLoop(completedLoops);
        if (!alive) return;
    }
    position = pos;
    if (reachesEnd) {
        Fire(&TweenCallbacks::onUpdate);
        if (!alive) return;
        Fire(&TweenCallbacks::onStepComplete);
        if (alive) FinishCompletion();
        return;
    }
    Render(completedLoops, pos - completedLoops * duration);
    if (!alive) return;
    Fire(&TweenCallbacks::onUpdate);
}

void TweenCore::FinishCompletion() {
    // Marked before onComplete so that CompleteNow called from the callback returns at once.
    complete = true;
    if (!parent) playing = false;
    Fire(&TweenCallbacks::onComplete);
    SignalEnd();
    if (alive && !parent && autoKill) KillNow();
}

void TweenCore::RewindToStart() {
    position = 0;
    completedLoops = 0;
    complete = false;
    // A top-level tween keeps `started`, so Restart does not make onStart fire again.
    if (parent) started = false;
    if (ready && alive) RenderStart();
}

void TweenCore::Play() {
    if (!alive || parent || complete || playing) return;
    playing = true;
    // Before the first step nothing fires here, as GotoPosition then reports onPlay itself.
    if (started) Fire(&TweenCallbacks::onPlay);
}

void TweenCore::Restart() {
    if (!alive || parent) return;
    RewindToStart();
    delayElapsed = 0;
    delayDone = false;
    playing = true;
}

void TweenCore::Kill(bool completeFirst) {
    if (!alive) return;
    if (parent) {
        // A nested tween has no life of its own: its sequence goes.
        Root()->Kill(completeFirst);
        return;
    }
    if (completeFirst && !complete) {
        CompleteNow();
        if (!alive) return;
    }
    KillNow();
}

// `alive` falls first, so calls back into KillNow from OnKilled or a callback return at once.
// Nested tweens report onKill before their sequence does.
void TweenCore::KillNow() {
    if (!alive) return;
    alive = false;
    playing = false;
    OnKilled();
    Fire(&TweenCallbacks::onKill);
    SignalEnd();
}

void TweenCore::CompleteNow() {
    if (!alive || complete || parent) return;
    delayDone = true;
    // The start values must come first: they settle a speed-based duration and a sequence's
    // layout, which TotalDuration reads below.
    EnsureReady();
    if (!alive) return;
    // An endless tween ends with the loop it is in.
    if (loops < 0) loops = completedLoops + 1;
    GotoPosition(TotalDuration());
}

}  // namespace engine::detail
