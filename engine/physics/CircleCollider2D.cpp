/*
 * Reduces the collider to one world circle: the centre goes through the full transform, the radius
 * is multiplied by a single factor, since a circle cannot be stretched unevenly.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::BuildWorldShapes(std::vector<ColliderShape2D>& out) const {
    Vector2 c = offset_;
    float r = radius_;
    if (FollowsRect()) {
        Rect rect = AutoRect({100, 100});
        c += rect.center();
        r = std::min(std::fabs(rect.width), std::fabs(rect.height)) * 0.5f;
    }
    Vector3 s = transform()->lossyScale();
    // Radius 10 at scale (2, -3) becomes 30; the absolute values keep a mirrored object's radius
    // positive.
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    out.push_back(ColliderShape2D::Circle(Vector2(transform()->TransformPoint(Vector3(c))), r * scale));
}

}  // namespace engine
