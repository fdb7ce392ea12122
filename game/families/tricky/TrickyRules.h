#pragma once
// What the tricky levels share: the sideways tilt they react to, distances measured on the
// screen plane, and points inside a collider's box.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "game/core/toolkit/DeviceMotion.h"

namespace game::tricky {

// Strictly beyond half a g either way; one frame is enough.
inline bool TiltedSideways() {
    float x = DeviceMotion::Acceleration().x;
    return x > 0.5f || x < -0.5f;
}

// The distance of two world points in x and y is below r.
inline bool Within(engine::Vector3 a, engine::Vector3 b, float r) {
    return std::hypot(a.x - b.x, a.y - b.y) < r;
}

// The world point lies inside the collider's bounding box.
inline bool InsideBox(const engine::Ref<engine::Collider2D>& box, engine::Vector3 p) {
    return box->bounds().Contains({p.x, p.y});
}

}  // namespace game::tricky
