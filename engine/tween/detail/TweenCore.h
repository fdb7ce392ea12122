#pragma once
// The state of one tween behind its handles: timing, loops, options, identity, callbacks and
// the awaiters of its end. Subclasses say how start values are taken and how a point of the
// timeline is written to the tweened property.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine::detail {

class SequenceCore;

struct TweenCallbacks {
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
};

class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings ---
    Ease ease;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::function<float(float)> customEase;
    double delay = 0;
    double duration = 0;  // one loop; a speed until the start while speedBased
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool speedBased = false;
    bool realTime = false;
    bool autoKill = true;
    bool snapping = false;
    std::string idText;
    std::shared_ptr<Liveness> idObject;
    std::shared_ptr<Liveness> target;  // the tween dies with it
    SequenceCore* parent = nullptr;    // set while nested: the sequence drives it

    // --- state ---
    bool alive = true;     // not killed
    bool playing = true;
    bool complete = false;
    bool ready = false;    // start values taken
    bool started = false;  // OnStart delivered
    bool delayDone = false;
    double delayElapsed = 0;
    double position = 0;   // time played after the delay, loops included
    int completedLoops = 0;

    // --- queries ---
    bool TargetGone() const { return target && !target->object; }
    bool Ended() const { return !alive || complete; }
    double TotalDuration() const;  // infinite for endless loops
    // Delay and every loop: the length a sequence gives it.
    double Span() const;
    TweenCore* Root();
    // Whether `o` is its id or target, or the object whose component is its target.
    bool MatchesObject(const Object* o) const;
    bool MatchesText(std::string_view id) const { return !idText.empty() && idText == id; }
    virtual bool AnyChildMatches(const std::function<bool(const TweenCore&)>& test) const { return false; }

    // --- driving ---
    // One frame of a playing tween at the top level.
    void Advance(double dt);
    // Moves to `pos` of its timeline after the delay: start values, loops, callbacks, end.
    void GotoPosition(double pos);
    // For a nested tween: moves to `local` seconds of its span, delay included.
    void GotoLocal(double local);
    // Back to its start values without callbacks; a nested tween will report its start again.
    void RewindToStart();
    // Takes the start values now (at the first step, or at once for From).
    void EnsureReady();
    // Turns the speed given as duration into a duration, once the distance is known.
    void ApplySpeed();

    // --- control ---
    void Play();
    void Pause() { playing = false; }
    void Restart();
    void Kill(bool complete = false);
    // Ends it here and now: kill callback and awaiters, nested tweens included.
    void KillNow();
    // Jumps to its end: completion callbacks, then (auto kill) the kill.
    void CompleteNow();
    // Frees what callbacks and accessors hold (they may hold handles of this tween).
    virtual void Release();

    TweenCallbacks& Callbacks();
    // Completes when the tween completes or is killed.
    Task<> EndTask();

    // Sets a From start (true when this kind of tween supports it).
    virtual bool MakeFrom(bool isRelative) { return false; }

protected:
    // Takes the start values.
    virtual void Startup() {}
    // Writes the point `posInLoop` of loop `loop`.
    virtual void Render(int loop, double posInLoop);
    // Writes the start of the first loop (sequences rewind their children).
    virtual void RenderStart() { Render(0, 0); }
    // Called before loop `loop` begins (after the first).
    virtual void BeginLoop(int loop) {}
    virtual void OnKilled() {}
    // Sets the property to the eased progress `eased`, `increments` loops on (incremental).
    virtual void Apply(float eased, int increments) {}
    // The length the tween covers, for speed-based durations.
    virtual double Distance() const { return 0; }

    float Eased(float t) const;
    void Fire(std::function<void()> TweenCallbacks::*which);
    void FinishCompletion();
    void SignalEnd();

private:
    std::unique_ptr<TweenCallbacks> callbacks_;
    std::optional<TaskCompletionSource<>> waiters_;
    bool speedApplied_ = false;
};

}  // namespace engine::detail
