#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A stadium of `size` around `offset`: round ends along `direction`. Size (0, 0) follows the
// RectTransform (or is 50 x 100 units on a plain Transform).
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D value);

    static void Describe(TypeBuilder<CapsuleCollider2D>& t);

protected:
    void BuildWorldShapes(std::vector<ColliderShape2D>& out) const override;
    bool FollowsRect() const override { return size_.x == 0 && size_.y == 0; }

private:
    Vector2 size_;
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CapsuleDirection2D, {"Vertical", engine::CapsuleDirection2D::Vertical},
                  {"Horizontal", engine::CapsuleDirection2D::Horizontal});
