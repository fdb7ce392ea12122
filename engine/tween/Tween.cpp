/*
 * Forwards the settings, callbacks, controls and queries of a tween handle to the shared TweenCore
 * behind it. A handle holds just a shared pointer, so copies act on the same tween, and on an
 * empty handle the calls do nothing and the queries return false or 0. Delay and speed are
 * accepted until the core has started, the relative flag until it is ready. A tween nested in a
 * sequence refuses pause, play, complete, restart and rewind, but can still be killed. The From
 * overloads probe the concrete tweener type behind the core, and awaiting in a task and AsTask
 * both rest on the core's EndTask.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/detail/PathTweener.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/ValueTweener.h"

namespace engine {

namespace detail {

// A null core counts as ended, so co_await on an empty handle continues without suspending.
bool TweenEnded(const TweenCore* core) { return !core || core->Ended(); }

// Dereferences core unchecked: TweenAwaiter gets here only after TweenEnded was false, which rules
// out null.
void AwaitTweenInTask(const std::shared_ptr<TweenCore>& core, std::coroutine_handle<> h) {
    core->EndTask().state()->AddWaiter(h);
}

}  // namespace detail

// --- settings ---

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    return SetEase(ease, kDefaultOvershoot, 0);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshoot) {
    return SetEase(ease, overshoot, 0);
}

// The other Ease overloads end up here. Overshoot and amplitude share one field, and clearing
// customEase lets the named ease take over from a curve set earlier.
template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float amplitude, float period) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = amplitude;
        core_->period = period;
        core_->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetEase(std::function<float(float)> curve) {
    if (core_) core_->customEase = std::move(curve);
    return self();
}

// Ignored once the tween has started. Negative delays become 0, and delayDone is reset so that the
// new delay is waited for.
template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    if (core_ && !core_->started) {
        core_->delay = std::max(0.0f, seconds);
        core_->delayDone = false;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count means endless and 0 means one pass: -5 is stored as -1, 0 as 1, 3 as
        // 3.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    if (core_ && !core_->ready) core_->relative = relative;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetSpeedBased(bool speedBased) {
    if (core_ && !core_->started) {
        core_->speedBased = speedBased;
        core_->ApplySpeed();  // a From tween knows its distance already
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool realTime) {
    if (core_) core_->realTime = realTime;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetId(const Object* id) {
    // Keeps the object's liveness token rather than the pointer; null clears the id. The text id
    // has its own field, so setting one leaves the other in place.
    if (core_) core_->idObject = id ? id->liveness() : nullptr;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetId(std::string_view id) {
    if (core_) core_->idText = std::string(id);
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(Object* target) {
    if (core_) core_->target = target ? target->liveness() : nullptr;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetSnapping(bool snapping) {
    if (core_) core_->snapping = snapping;
    return self();
}

// --- callbacks ---

#define ENGINE_TWEEN_CALLBACK(Name, field)                               \
    template <class Self>                                                \
    Self& TweenControl<Self>::Name(std::function<void()> fn) {           \
        if (core_ && core_->alive) core_->Callbacks().field = std::move(fn); \
        return self();                                                   \
    }
// Each setter replaces the callback set before it, so one function is kept per event; a tween that
// is no longer alive ignores the call.
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnPlay, onPlay)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
#undef ENGINE_TWEEN_CALLBACK

// --- control ---

namespace {
// Gate for the controls that would disturb a sequence's timing. An empty handle is refused
// silently, a nested tween with a warning naming the call.
bool Controllable(const std::shared_ptr<detail::TweenCore>& c, const char* what) {
    if (!c) return false;
    if (c->parent) {
        Log::WarningF("{} of a tween inside a sequence does nothing: control the sequence", what);
        return false;
    }
    return true;
}
}  // namespace

template <class Self>
void TweenControl<Self>::Pause() {
    if (Controllable(core_, "Pause")) core_->Pause();
}

template <class Self>
void TweenControl<Self>::Play() {
    if (Controllable(core_, "Play")) core_->Play();
}

// Skips Controllable, so this also reaches a tween inside a sequence.
template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

template <class Self>
void TweenControl<Self>::Complete() {
    if (Controllable(core_, "Complete")) core_->CompleteNow();
}

template <class Self>
void TweenControl<Self>::Restart() {
    if (Controllable(core_, "Restart")) core_->Restart();
}

template <class Self>
void TweenControl<Self>::Rewind() {
    if (!Controllable(core_, "Rewind")) return;
    // Restart leaves the tween playing, so the pause has to come after it.
    core_->Restart();
    core_->Pause();
}

// --- queries ---

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return core_ && core_->alive;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    if (!core_ || !core_->alive || core_->complete) return false;
    // A nested tween has no play state of its own that counts: the outermost sequence decides.
    return core_->parent ? core_->Root()->playing : core_->playing;
}

template <class Self>
bool TweenControl<Self>::IsComplete() const {
    return core_ && core_->complete;
}

template <class Self>
float TweenControl<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    double p = core_->position;
    // With a duration of 1, position 2.5 and 2 completed loops this gives 0.5, the time within the
    // current loop.
    if (!includeLoops) p -= core_->completedLoops * core_->duration;
    return static_cast<float>(std::max(0.0, p));
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->duration);
}

template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    return core_ ? core_->completedLoops : 0;
}

// The member definitions live in this file alone, so these instantiations are what other files
// link against. A new handle type deriving from TweenControl needs its own line here.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

// --- Tween ---

Tween::Tween(const Sequence& sequence) : TweenControl(sequence.core()) {}

namespace {

// The value tweener of `core` that can take a From value of type V.
template <class V>
bool FromAs(detail::TweenCore* core, const V& value, bool isRelative) {
    auto try1 = [&](auto* t, auto converted) {
        if (!t) return false;
        // The pointer is to a local copy that is gone once this lambda returns, so it is valid
        // only during the call.
        t->MakeFromValue(&converted, isRelative);
        return true;
    };
    if constexpr (std::is_same_v<V, float>) {
        return try1(dynamic_cast<detail::ValueTweener<float>*>(core), value) ||
               try1(dynamic_cast<detail::ValueTweener<int>*>(core), static_cast<int>(std::lround(value)));
    } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3>) {
        return try1(dynamic_cast<detail::ValueTweener<Vector3>*>(core), Vector3(value)) ||
               try1(dynamic_cast<detail::ValueTweener<Vector2>*>(core), Vector2(value));
    } else {
        return try1(dynamic_cast<detail::ValueTweener<Color>*>(core), value);
    }
}

template <class V>
void FromValue(const std::shared_ptr<detail::TweenCore>& core, const V& value, bool isRelative) {
    // A missing or ended tween is passed over silently; only a value of the wrong type is logged,
    // and the tween then plays on without it.
    if (!core || !core->alive) return;
    if (!FromAs(core.get(), value, isRelative)) Log::Error("From: the value does not fit the tweened property");
}

}  // namespace

Tween& Tween::From(bool isRelative) {
    if (core_ && core_->alive && !core_->MakeFrom(isRelative)) Log::Error("From: this kind of tween has no From");
    return *this;
}

Tween& Tween::From(float value, bool isRelative) {
    FromValue(core_, value, isRelative);
    return *this;
}
Tween& Tween::From(Vector2 value, bool isRelative) {
    FromValue(core_, value, isRelative);
    return *this;
}
Tween& Tween::From(Vector3 value, bool isRelative) {
    FromValue(core_, value, isRelative);
    return *this;
}
Tween& Tween::From(Color value, bool isRelative) {
    FromValue(core_, value, isRelative);
    return *this;
}

Tween& Tween::SetOrientToPath(bool orient, float lookAhead) {
    if (auto* p = dynamic_cast<detail::PathTweener*>(core_.get())) {
        // A negative lookAhead becomes 0, which means facing the direction of travel.
        p->orientToPath = orient;
        p->lookAhead = std::max(0.0f, lookAhead);
    } else if (core_) {
        Log::Warning("SetOrientToPath applies to path tweens only");
    }
    return *this;
}

Task<> AsTask(const Tween& tween) {
    // An empty handle has no core to ask for an end task, so it yields a finished one and the
    // awaiting code goes straight on.
    if (!tween.core()) return CompletedTask();
    return tween.core()->EndTask();
}

}  // namespace engine
