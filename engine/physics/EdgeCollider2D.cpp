/*
 * Emits one world segment for each pair of neighbouring points, so four points give three edges
 * and a single point gives none; the last point is not joined to the first.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) {
    t.Base<Collider2D>().Field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::setPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

void EdgeCollider2D::BuildWorldShapes(std::vector<ColliderShape2D>& out) const {
    std::vector<Vector2> local = points_;
    if (FollowsRect()) {
        // The fallback has no height: on a plain transform the segment runs from (-50, 0) to (50,
        // 0) before the offset.
        Rect r = AutoRect({100, 0});
        float y = r.center().y;
        local = {{r.xMin(), y}, {r.xMax(), y}};
    }
    Transform* t = transform();
    for (size_t i = 1; i < local.size(); ++i)
        out.push_back(ColliderShape2D::Edge(Vector2(t->TransformPoint(Vector3(local[i - 1] + offset_))),
                                            Vector2(t->TransformPoint(Vector3(local[i] + offset_)))));
}

}  // namespace engine
