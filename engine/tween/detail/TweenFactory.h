#pragma once
// Building blocks of the shortcut functions: registering a new tween and the common kinds.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/detail/PathTweener.h"
#include "engine/tween/detail/ShapeTweener.h"
#include "engine/tween/detail/ValueTweener.h"

namespace engine::detail {

// Hands a new tween to the tween system and answers its handle. With a target the tween dies
// with it.
Tween Register(std::shared_ptr<TweenCore> core, Object* target = nullptr);

template <class T>
Tween MakeValue(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                bool snapping = false, AngleMode angles = AngleMode::None) {
    auto c = std::make_shared<ValueTweener<T>>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->endValue = end;
    c->duration = duration;
    c->snapping = snapping;
    c->angles = angles;
    return Register(std::move(c), target);
}

Tween MakePath(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::function<void(float)> orient, std::vector<Vector3> waypoints, float duration, PathType type,
               PathMode mode, int resolution);

Tween MakeShape(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                std::vector<Vector3> offsets, float duration, bool snapping);

}  // namespace engine::detail
