#pragma once
// A solid contact as one of its two objects sees it. Pointers are valid during the callback only.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;             // world units
    Vector2 normal;            // unit; points from the other collider towards this one
    float separation = 0;      // world units; negative when the shapes overlap
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other object's collider
    Collider2D* otherCollider = nullptr;    // this object's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a bodiless collider
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body
    GameObject* gameObject = nullptr;       // the other object
    Transform* transform = nullptr;         // the other object's transform
    std::vector<ContactPoint2D> contacts;   // empty on exit
    // The other body's velocity minus this body's, in world units per second.
    Vector2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
