#pragma once
// Tween handles. A Tween (or Sequence) is a cheap shared handle to one running animation:
// copy it freely, keep it after the tween ended (every call then does nothing and the
// queries answer "ended"). Settings are fluent:
//
//   DOMove(rock, {200, 300}, 1).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete([] { ... });
//   co_await DOScale(star, 1.2f, 0.25f);            // in a Task or a Routine: until it ends
//
// A tween runs once a frame after the routines and task continuations, in creation order, so
// the later of two tweens on one property wins. Its first step comes in the tween phase of the
// frame it was made in (of the next frame when made during that phase), with that frame's
// delta; it takes its start values then (after its delay). Awaiting ends when it completes or is killed; OnComplete runs only on
// completion, OnKill whenever it ends. A tween whose target is destroyed ends quietly.
#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Object;
class Tween;
class Sequence;

namespace detail {
class TweenCore;
bool TweenEnded(const TweenCore* core);
void AwaitTweenInTask(const std::shared_ptr<TweenCore>& core, std::coroutine_handle<> h);
}  // namespace detail

// What `co_await tween` gives, in a Task (continues inline when the tween ends) and in a
// Routine (resumes in the routine phase of the frame after the tween ended).
struct TweenAwaiter {
    std::shared_ptr<detail::TweenCore> core;
    bool await_ready() const noexcept { return detail::TweenEnded(core.get()); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        if constexpr (std::is_same_v<P, Routine::promise_type>) {
            RoutineWait w;
            w.kind = RoutineWait::Kind::Until;
            w.condition = [c = core] { return detail::TweenEnded(c.get()); };
            detail::SetWait(h, std::move(w));
        } else {
            detail::AwaitTweenInTask(core, h);
        }
    }
    void await_resume() const noexcept {}
};

// The settings, controls and queries that tweens and sequences share.
template <class Self>
class TweenControl {
public:
    // Replaces any curve and overshoot set before.
    Self& SetEase(Ease ease);
    // `overshoot` for the Back curves, the amplitude for the Elastic ones.
    Self& SetEase(Ease ease, float overshoot);
    Self& SetEase(Ease ease, float amplitude, float period);
    // A curve of your own: 0..1 to the eased progress.
    Self& SetEase(std::function<float(float)> curve);
    // Seconds before the tween starts (and takes its start values).
    Self& SetDelay(float seconds);
    // `loops` -1 is endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // The duration given is a speed: units (degrees, characters) per second.
    Self& SetSpeedBased(bool speedBased = true);
    // On real (unscaled) time: runs while the time scale is 0.
    Self& SetUpdate(bool realTime);
    Self& SetUpdateRealtime(bool realTime = true) { return SetUpdate(realTime); }
    Self& SetId(const Object* id);
    Self& SetId(std::string_view id);
    // The object the tween belongs to: it dies with it, and Tweens::Kill(target) finds it.
    Self& SetTarget(Object* target);
    // False: a completed tween stays (paused at its end) until killed; it can be restarted.
    Self& SetAutoKill(bool autoKill = true);
    // Rounds written values to whole numbers.
    Self& SetSnapping(bool snapping = true);

    Self& OnStart(std::function<void()> fn);         // first step, after the delay
    Self& OnPlay(std::function<void()> fn);          // first step, and on each resume from Pause
    Self& OnUpdate(std::function<void()> fn);        // every step
    Self& OnStepComplete(std::function<void()> fn);  // at the end of every loop
    Self& OnComplete(std::function<void()> fn);      // only when it completes
    Self& OnKill(std::function<void()> fn);          // whenever it ends, killed or completed

    void Pause();
    void Play();
    // Ends it; with `complete` it first jumps to its end and runs the completion callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween: the end of its current loop), completes and dies
    // (unless auto kill is off).
    void Complete();
    // Back to the start values and playing again, delay included.
    void Restart();
    // Back to the start values, paused.
    void Rewind();

    bool valid() const { return static_cast<bool>(core_); }
    bool IsActive() const;    // not killed
    bool IsPlaying() const;   // active, not paused, not completed
    bool IsComplete() const;
    // Seconds played after the delay; without loops: within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Without the delay; infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    TweenAwaiter operator co_await() const { return TweenAwaiter{core_}; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<detail::TweenCore> core_;
};

class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}
    // A sequence is a tween too (to nest it, kill it, await it).
    Tween(const Sequence& sequence);

    // Plays from the end value to the current one; the start is applied at once. With
    // `isRelative` the end value is an offset from the current one.
    Tween& From(bool isRelative = false);
    // Plays from `value` (an offset from the current one with `isRelative`); applied at once.
    Tween& From(float value, bool isRelative = false);
    Tween& From(Vector2 value, bool isRelative = false);
    Tween& From(Vector3 value, bool isRelative = false);
    Tween& From(Color value, bool isRelative = false);

    // Path tweens: turn the object (about z) to face its way; `lookAhead` is the share of the
    // path ahead to look at (0: the direction of travel).
    Tween& SetOrientToPath(bool orient = true, float lookAhead = 0);
};

extern template class TweenControl<Tween>;

// A task that completes when the tween completes or is killed (at once when it has ended).
Task<> AsTask(const Tween& tween);

}  // namespace engine

// Every tween handle user gets the sequence handle too.
#include "engine/tween/Sequence.h"
