#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not) through `points`, moved by `offset`. No points: the
// RectTransform's rect (or a 100 x 100 square).
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> value);

    static void Describe(TypeBuilder<PolygonCollider2D>& t);

protected:
    void BuildWorldShapes(std::vector<ColliderShape2D>& out) const override;
    bool FollowsRect() const override { return points_.empty(); }

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
