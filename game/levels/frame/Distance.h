#pragma once
// How far apart two things are as the levels measure it: world x and y only, so that depth
// never matters, and "near" is strictly below the limit.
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

}  // namespace game::levels
