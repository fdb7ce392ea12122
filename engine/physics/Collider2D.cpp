/*
 * Ties a collider component to the physics world. Enabling registers it and gives it a record,
 * through which setters and contact questions then pass; without a record the setters just store
 * their value, which is read when the fixtures are built. Changes of shape ask for a rebuild,
 * while friction and bounciness are written to the existing fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // The derived part of the object is gone by now, so the exits are not sent from here.
    if (world_ && record_) world_->Unregister(this, false);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_)
        .Field("friction", &Collider2D::friction_)
        .Field("bounciness", &Collider2D::bounciness_);
}

void Collider2D::OnEnable() {
    // The world found here is kept, so that disabling leaves the same one.
    world_ = PhysicsSystem::CurrentWorld();
    if (world_) world_->Register(this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Unregister(this, true);
}

void Collider2D::ShapeChanged() {
    if (world_ && record_) world_->ShapeChanged(record_);
}

void Collider2D::setIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::setOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::setFriction(float value) {
    friction_ = std::max(0.0f, value);
    if (world_ && record_) world_->MaterialChanged(record_);
}

void Collider2D::setBounciness(float value) {
    bounciness_ = std::max(0.0f, value);
    if (world_ && record_) world_->MaterialChanged(record_);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The record answers while its attachment is settled. Once resolve is set the cached body may
    // be out of date, and the parents are searched instead.
    if (record_ && !record_->resolve) return record_->attached ? record_->attached->component : nullptr;
    return GetComponentInParent<Rigidbody2D>(true);
}

Rect Collider2D::AutoRect(Vector2 fallback) const {
    if (auto* rt = gameObject()->rectTransform()) return rt->rect();
    return {fallback * -0.5f, fallback};
}

std::vector<ColliderShape2D> Collider2D::GetWorldShapes() const {
    std::vector<ColliderShape2D> out;
    BuildWorldShapes(out);
    return out;
}

Rect Collider2D::bounds() const {
    // Starting with the corners inverted lets the first piece set both. If they are still inverted
    // after the loop there was no piece, and an empty rect at the transform's position is
    // returned.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const ColliderShape2D& s : GetWorldShapes()) {
        if (s.kind == ColliderShape2D::Kind::Circle) {
            lo = Vector2::Min(lo, s.center - Vector2{s.radius, s.radius});
            hi = Vector2::Max(hi, s.center + Vector2{s.radius, s.radius});
        }
        for (Vector2 p : s.points) {
            lo = Vector2::Min(lo, p);
            hi = Vector2::Max(hi, p);
        }
    }
    if (lo.x > hi.x) {
        Vector3 p = transform()->position();
        return {p.x, p.y, 0, 0};
    }
    return Rect::MinMax(lo, hi);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return world_ && record_ && world_->OverlapPoint(record_, worldPoint);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    // Records can be compared within one world only.
    if (!other || !world_ || !record_ || !other->record_ || other->world_ != world_) return false;
    return world_->IsTouching(record_, other->record_);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    return world_ && record_ && world_->IsTouchingLayers(record_, layerMask);
}

}  // namespace engine
