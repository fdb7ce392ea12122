#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An open chain of two-sided segments through `points`, moved by `offset`. No points: a
// horizontal segment across the RectTransform's rect (or 100 units long).
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> value);

    static void Describe(TypeBuilder<EdgeCollider2D>& t);

protected:
    void BuildWorldShapes(std::vector<ColliderShape2D>& out) const override;
    bool FollowsRect() const override { return points_.empty(); }

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
