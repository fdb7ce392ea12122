#pragma once
// The tween library's global operations and settings: kill, pause, play or query tweens by id
// or target, sequences, delayed calls and tweens of any value through a getter and a setter.
//
// An id or target object matches a tween whose id is that object, whose target is that
// object, or (for a GameObject) whose target is one of its components. A match inside a
// sequence acts on the whole sequence. Only tweens that are still active are counted.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {

namespace detail {
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
}

struct Tweens {
    // The ease of every new tween (not of sequences, which are linear). A setting: change it
    // once at start-up.
    static inline Ease defaultEase = Ease::OutQuad;

    // Kill the matching tweens; with `complete` they first jump to their end. Answer how many.
    static int Kill(const Object* idOrTarget, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        return Kill(static_cast<const Object*>(target.tryGet()), complete);
    }
    static int KillAll(bool complete = false);
    static int Complete(const Object* idOrTarget);
    static int Complete(std::string_view id);
    static int Pause(const Object* idOrTarget);
    static int Pause(std::string_view id);
    static int Play(const Object* idOrTarget);
    static int Play(std::string_view id);
    static int Restart(const Object* idOrTarget);
    static int Restart(std::string_view id);
    // Whether an active, not completed tween matches (and, if asked, is playing).
    static bool IsTweening(const Object* idOrTarget, bool alsoCheckIfPlaying = false);
    static bool IsTweening(std::string_view id, bool alsoCheckIfPlaying = false);
    template <class T>
    static bool IsTweening(const Ref<T>& target, bool alsoCheckIfPlaying = false) {
        return IsTweening(static_cast<const Object*>(target.tryGet()), alsoCheckIfPlaying);
    }
    // Active top-level tweens (a sequence counts once).
    static int Count();

    static ::engine::Sequence Sequence();
    // Calls `fn` after `delay` seconds (of real time with `realTime`); a tween, so it can be
    // killed, given an id or awaited.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool realTime = false);

    // A tween of any float, int, Vector2, Vector3 or Color through a getter and a setter.
    template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    static Tween To(G getter, S setter, std::type_identity_t<T> end, float duration) {
        return detail::MakeValueTween<T>(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                                         end, duration);
    }
    // From `from` to `to`, handing each value to `onValue`.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue);
    static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);
    static Tween Value(Color from, Color to, float duration, std::function<void(Color)> onValue);

    // Types `text` out through the setter. Rich-text markup is never cut: tags are written
    // whole, and closing tags are kept, so every step is well formed. Typing goes on from the
    // part the current text (read once at the start) already shows. Speed-based: characters
    // per second.
    static Tween ToText(std::function<std::string()> getter, std::function<void(std::string)> setter, std::string text,
                        float duration, bool richText = true);

    // Moves a position through `waypoints` (after the current position).
    static Tween ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                        PathMode mode = PathMode::Full3D, int resolution = 10);
    // Shakes or punches a vector property about its start value (see the transform shortcuts).
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool snapping = false,
                       bool fadeOut = true);
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1, bool snapping = false);
};

}  // namespace engine
