#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a ray cast; converts to false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;     // world units
    Vector2 normal;    // unit surface normal at the point
    float distance = 0;  // from the origin, world units
    float fraction = 0;  // distance over the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
