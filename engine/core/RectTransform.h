#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

// A transform laid out in its parent's rectangle: anchors, pivot, anchored position, size.
// Its local position follows from those whenever the parent is a RectTransform.
class RectTransform : public Transform {
public:
    RectTransform* asRectTransform() override { return this; }
    const RectTransform* asRectTransform() const override { return this; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Each of these moves the rectangle, and its children with it.
    void setAnchorMin(Vector2 v) { anchorMin_ = v; MarkChanged(); }
    void setAnchorMax(Vector2 v) { anchorMax_ = v; MarkChanged(); }
    void setPivot(Vector2 v) { pivot_ = v; MarkChanged(); }
    void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; MarkChanged(); }
    void setAnchoredPosition3D(Vector3 v) { anchoredPosition_ = {v.x, v.y}; localPosition_.z = v.z; MarkChanged(); }
    void setSizeDelta(Vector2 v) { sizeDelta_ = v; MarkChanged(); }

    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Anchors 0..1 with zero offsets: fills the parent.
    void Stretch();

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(int axis, float size);

    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 p) override;

private:
    Rect parentRect() const;
    Vector2 anchorReference() const;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{}, sizeDelta_{100, 100};
};

}  // namespace engine
