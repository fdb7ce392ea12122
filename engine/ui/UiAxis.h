#pragma once
// One axis of a 2D vector, for controls that run along x or y.
#include "engine/math/Vector2.h"

namespace engine {

inline void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline float GetAxis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
