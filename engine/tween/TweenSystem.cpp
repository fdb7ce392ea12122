/*
 * Holds the tweens in one list and advances them once a frame. During a step death is only a flag:
 * Step walks the list and Compact removes entries afterwards, so indexes stay valid while
 * callbacks run. Between steps the list may still hold dead tweens or ones a sequence has taken
 * over, which ForEach and Count therefore skip.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(TweenSystem);

// Before the animators (order 100), which thus win a property both animate.
TweenSystem::TweenSystem() : EngineSystem(0) {}

TweenSystem::~TweenSystem() {
    // Callbacks may hold handles of their own tween: free them so nothing is kept alive.
    for (auto& t : tweens_) t->Release();
}

TweenSystem& TweenSystem::Get() {
    auto* s = Engine::Get().System<TweenSystem>();
    if (!s) throw std::logic_error("the tween system is not registered");
    return *s;
}

void TweenSystem::AfterTasks() {
    const TimeState& time = Engine::Get().time();
    Step(time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::Step(double gameDelta, double realDelta) {
    // A callback that calls Step again gets no nested pass.
    if (stepping_) return;
    stepping_ = true;
    bool dirty = false;
    // Tweens added by callbacks lie past n and wait for the next step.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (!t->alive || t->parent) {
            dirty = true;
            continue;
        }
        try {
            // A paused tween does not advance, but it is still killed once its target is gone.
            if (t->playing) t->Advance(t->realTime ? realDelta : gameDelta);
            else if (t->TargetGone()) t->KillNow();
        } catch (const std::exception& e) {
            // A tween that throws is killed alone; the others still get their step.
            Log::Exception(e, "tween");
            t->KillNow();
        } catch (...) {
            Log::Exception(std::current_exception(), "tween");
            t->KillNow();
        }
        dirty |= !t->alive;
    }
    stepping_ = false;
    if (dirty) Compact();
}

void TweenSystem::Compact() {
    // The parent is tested first, so a tween inside a sequence leaves this list without being
    // released, even when it is dead.
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->parent) return true;  // its sequence owns it now
        if (t->alive) return false;
        t->Release();
        return true;
    });
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenSystem::ForEach(const std::function<void(detail::TweenCore&)>& fn) {
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // Held here: the call may drop the last handle.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (t->alive && !t->parent) fn(*t);
    }
}

int TweenSystem::Count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive && !t->parent; }));
}

}  // namespace engine
