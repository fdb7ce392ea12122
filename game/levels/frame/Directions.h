#pragma once
// Pointing a flat thing along a direction, as a cable stretched toward its plug or a shot
// turned toward its target: only the z rotation changes, from the direction's x and y.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game::levels {

// The world z angle, in degrees, of `direction`; a zero direction leaves `angle` unset.
inline bool DirectionAngle(engine::Vector3 direction, float& angle) {
    if (direction.x == 0 && direction.y == 0) return false;
    angle = std::atan2(direction.y, direction.x) * 57.29578f;
    return true;
}

// Turns `t` so that its up axis points along `direction`.
inline void PointUp(engine::Transform& t, engine::Vector3 direction) {
    if (float a; DirectionAngle(direction, a)) t.setRotation(engine::Quaternion::Euler(0, 0, a - 90));
}

// Turns `t` so that its right axis points along `direction`.
inline void PointRight(engine::Transform& t, engine::Vector3 direction) {
    if (float a; DirectionAngle(direction, a)) t.setRotation(engine::Quaternion::Euler(0, 0, a));
}

}  // namespace game::levels
