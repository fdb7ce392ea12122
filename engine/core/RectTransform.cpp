/*
 * Derives a rectangle and local position from the parent's rectangle, the anchors, the pivot,
 * sizeDelta_ and anchoredPosition_. Results aren't stored, so each read climbs through the
 * RectTransform parents. Setters convert back into those inputs, then call MarkChanged.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::parentRect() const {
    if (const Transform* p = parent())
        if (const RectTransform* rp = p->asRectTransform()) return rp->rect();
    return {};
}

Vector2 RectTransform::anchorReference() const {
    if (!parent() || !parent()->asRectTransform()) return {};
    Rect pr = parentRect();
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Vector2::Scale(pr.size(), a);
}

Rect RectTransform::rect() const {
    // In its own space, with the pivot at the origin. Parent width 200, anchors 0.25 to 0.75 and
    // sizeDelta_ 10 give 110; pivot 0.5 then puts the left edge at -55.
    Vector2 size = Vector2::Scale(parentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = anchorReference() + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::setLocalPosition(Vector3 p) {
    anchoredPosition_ = Vector2{p.x, p.y} - anchorReference();
    localPosition_.z = p.z;
    MarkChanged();
}

void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    // Keeps the opposite edge still: with pivot 0.25 and offset 8, the size loses 8 and the pivot
    // moves 6, so the upper edge shifts by 6 - 0.75 * 8 = 0.
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    MarkChanged();
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    MarkChanged();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    anchoredPosition_ = {};
    MarkChanged();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = axis == 0 ? parentRect().width : parentRect().height;
    float anchorSpan = axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    // Only the part the anchors don't supply is stored: size 150 in a parent of 200 with span 0.5
    // leaves 50.
    float delta = size - parentSize * anchorSpan;
    if (axis == 0) sizeDelta_.x = delta; else sizeDelta_.y = delta;
    MarkChanged();
}

}  // namespace engine
