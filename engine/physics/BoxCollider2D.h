#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`. Size (0, 0) follows the RectTransform.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 value);

    static void Describe(TypeBuilder<BoxCollider2D>& t);

protected:
    void BuildWorldShapes(std::vector<ColliderShape2D>& out) const override;
    bool FollowsRect() const override { return size_.x == 0 && size_.y == 0; }

private:
    Vector2 size_;
};

}  // namespace engine
