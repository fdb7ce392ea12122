#pragma once
// How far apart two things are as the levels measure it: world x and y only, so that depth
// never matters, and "near" is strictly below the limit.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace game::levels {

inline float PlanarDistance(const engine::Transform& a, const engine::Transform& b) {
    const engine::Vector3 p = a.position();
    const engine::Vector3 q = b.position();
    return engine::Vector2::Distance({p.x, p.y}, {q.x, q.y});
}

inline bool Closer(const engine::Transform& a, const engine::Transform& b, float limit) {
    return PlanarDistance(a, b) < limit;
}

inline const engine::Transform* TransformOf(const engine::Transform* t) { return t; }
inline const engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform() : nullptr;
}
template <class C>
const engine::Transform* TransformOf(const engine::Ref<C>& c) {
    return c ? c->transform() : nullptr;
}

// Closer for scene references (transforms, objects, components): a missing one is never near.
template <class A, class B>
bool Near(const A& a, const B& b, float limit) {
    const engine::Transform* ta = TransformOf(a);
    const engine::Transform* tb = TransformOf(b);
    return ta && tb && Closer(*ta, *tb, limit);
}

}  // namespace game::levels
