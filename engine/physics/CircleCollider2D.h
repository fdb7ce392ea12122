#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`, scaled by the larger of the x and y scales. Radius 0
// follows the RectTransform: the circle inscribed in the rect.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float value);

    static void Describe(TypeBuilder<CircleCollider2D>& t);

protected:
    void BuildWorldShapes(std::vector<ColliderShape2D>& out) const override;
    bool FollowsRect() const override { return radius_ <= 0; }

private:
    float radius_ = 0;
};

}  // namespace engine
