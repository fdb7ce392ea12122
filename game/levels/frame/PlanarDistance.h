#pragma once
// The levels' distance tests: two things' world positions compared in x and y only (depth left
// out), strictly nearer than a limit.
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace game::levels {

inline bool NearerThan(const engine::Transform& a, const engine::Transform& b, float limit) {
    const engine::Vector3 p = a.position(), q = b.position();
    return engine::Vector2::Distance({p.x, p.y}, {q.x, q.y}) < limit;
}

}  // namespace game::levels
