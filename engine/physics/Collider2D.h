#pragma once
// The base of the 2D colliders. A collider belongs to the Rigidbody2D on its object or on the
// nearest parent that has one; without any it is a static collider of its own. Shapes are in
// the transform's space (offset, size and points in local units; the lossy scale applies).
//
// A collider whose size is left unset follows its RectTransform: the shape fills the rect,
// centred on the rect's centre (whatever the pivot), and follows it when it is resized; the
// offset then moves it from there. On a plain Transform an unset size is 100 x 100 units.
//
// Contacts, after each physics step, go to the enabled behaviours of both objects (and of the
// body's object when the body sits on a parent):
// - a pair touches only when at least one of the two colliders has a Rigidbody2D (dynamic,
//   kinematic or static; two colliders without bodies never touch), they are not on the same
//   body, the body is simulated, and the layer matrix lets their layers meet;
// - a pair with a trigger reports OnTriggerEnter2D / Stay (every step) / Exit for every body
//   type, triggers against triggers included; solid pairs report OnCollision*2D as Box2D
//   decides (at least one dynamic body);
// - a collider that is disabled, deactivated or destroyed sends the exits of its contacts at
//   once, from its OnDisable (to both sides, where the behaviours are still on); one enabled
//   or shown inside another gets its enter at the next step;
// - when a callback ends a contact (disabling or destroying a collider) before the other side
//   was told of its enter, that side hears neither the enter nor the exit; every callback is
//   guarded (an exception is logged) and the others of the step go on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;
struct ColliderRecord;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 value);
    float friction() const { return friction_; }
    void setFriction(float value);
    float bounciness() const { return bounciness_; }
    void setBounciness(float value);

    // The body this collider moves with; null for a static collider without a body.
    Rigidbody2D* attachedRigidbody() const;
    // The world-space bounding box of the shape.
    Rect bounds() const;
    // Whether the world point lies inside the shape (edges contain no point).
    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether this collider is in contact with `other` (trigger or solid), or with a collider
    // on one of the layers of `layerMask`: a contact of the last step, or else the shapes as
    // they are now (so contacts are known before the first step).
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int layerMask = -1) const;

    // The shape as convex pieces in world units.
    std::vector<ColliderShape2D> GetWorldShapes() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Collider2D>& t);

protected:
    Collider2D() = default;
    // Appends the pieces of the shape in world units.
    virtual void BuildWorldShapes(std::vector<ColliderShape2D>& out) const = 0;
    // True when the size is unset, so the shape follows the RectTransform.
    virtual bool FollowsRect() const = 0;
    // Tells the physics world that the shape must be built again.
    void ShapeChanged();
    // The local rectangle an unset size fills: the RectTransform's rect, or `fallback`
    // centred on the pivot.
    Rect AutoRect(Vector2 fallback) const;

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    ColliderRecord* record_ = nullptr;
};

}  // namespace engine
