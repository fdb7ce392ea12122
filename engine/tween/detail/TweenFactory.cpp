/*
 * Builds path and shape tweens from accessors and settings. Both builders fill in the core first
 * and leave it to Register to tie it to its target, hand it to the tween system and wrap it in a
 * handle.
 */
#include "engine/tween/detail/TweenFactory.h"

#include "engine/tween/TweenSystem.h"

namespace engine::detail {

Tween Register(std::shared_ptr<TweenCore> core, Object* target) {
    if (target) core->target = target->liveness();
    // The target is set by now, so the system receives a tween that can already tell when its
    // object is gone.
    TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

Tween MakePath(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::function<void(float)> orient, std::vector<Vector3> waypoints, float duration, PathType type,
               PathMode mode, int resolution) {
    auto c = std::make_shared<PathTweener>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->orient = std::move(orient);
    c->waypoints = std::move(waypoints);
    c->duration = duration;
    c->type = type;
    c->mode = mode;
    c->resolution = resolution < 1 ? 1 : resolution;
    return Register(std::move(c), target);
}

Tween MakeShape(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                std::vector<Vector3> offsets, float duration, bool snapping) {
    auto c = std::make_shared<ShapeTweener>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    // The value comes back to where it started only if this list ends in zero.
    c->offsets = std::move(offsets);
    c->duration = duration;
    c->snapping = snapping;
    return Register(std::move(c), target);
}

}  // namespace engine::detail
