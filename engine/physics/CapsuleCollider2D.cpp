/*
 * Builds a capsule from one to three convex pieces. The size is scaled first, because the round
 * ends must be true circles in world units, and the pieces are then placed through the transform.
 * Both setters store their value and ask for the shape to be built again.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& t) {
    t.Base<Collider2D>().Field("size", &CapsuleCollider2D::size_).Field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D value) {
    direction_ = value;
    ShapeChanged();
}

// Two circles and the box between them, sized after scaling; a capsule no longer than it is
// wide is a circle that fits its box.
void CapsuleCollider2D::BuildWorldShapes(std::vector<ColliderShape2D>& out) const {
    Rect r = FollowsRect() ? AutoRect({50, 100}) : Rect(size_ * -0.5f, size_);
    Vector2 c = r.center() + offset_;
    Vector3 s = transform()->lossyScale();
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    // The straight part is divided by sx or sy further down, so a scale near zero gives no shape
    // at all.
    if (sx < 1e-6f || sy < 1e-6f) return;
    float w = std::fabs(r.width) * sx, h = std::fabs(r.height) * sy;  // world extents
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float along = vertical ? h : w, across = vertical ? w : h;
    Transform* t = transform();
    auto at = [&](Vector2 local) { return Vector2(t->TransformPoint(Vector3(local))); };
    if (along <= across) {
        out.push_back(ColliderShape2D::Circle(at(c), std::min(w, h) * 0.5f));
        return;
    }
    float radius = across * 0.5f;
    // For 50 x 100 at scale 1, vertical: radius 25 and straight 25, so the circles sit 25 above
    // and below the centre.
    float straight = along * 0.5f - radius;  // world half length of the straight part
    // Divided by the scale because at() multiplies by it again; side below is in local units for
    // the same reason.
    Vector2 axis = vertical ? Vector2{0, straight / sy} : Vector2{straight / sx, 0};
    Vector2 side = vertical ? Vector2{std::fabs(r.width) * 0.5f, 0} : Vector2{0, std::fabs(r.height) * 0.5f};
    out.push_back(ColliderShape2D::Circle(at(c + axis), radius));
    out.push_back(ColliderShape2D::Circle(at(c - axis), radius));
    out.push_back(ColliderShape2D::Polygon({at(c - axis - side), at(c - axis + side), at(c + axis + side), at(c + axis - side)}));
}

}  // namespace engine
