/*
 * Turns a local rectangle into one four-cornered polygon. The corners are laid out in local units
 * and each is put through the transform, so rotation and scale reach the shape through its points.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::BuildWorldShapes(std::vector<ColliderShape2D>& out) const {
    Rect r = FollowsRect() ? AutoRect({100, 100}) : Rect(size_ * -0.5f, size_);
    Vector2 c = r.center() + offset_;
    // A size of (-4, 2) gives half extents 2 and 1, the same as (4, 2).
    float hx = std::fabs(r.width) * 0.5f, hy = std::fabs(r.height) * 0.5f;
    Transform* t = transform();
    auto at = [&](float x, float y) { return Vector2(t->TransformPoint(Vector3(c + Vector2{x, y}))); };
    out.push_back(ColliderShape2D::Polygon({at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy)}));
}

}  // namespace engine
