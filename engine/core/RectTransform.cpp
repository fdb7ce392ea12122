#include "engine/core/RectTransform.h"

#include "engine/core/RectGeometry.h"

namespace engine {

namespace rectgeometry {

Rect RectIn(const RectTransform& rt, const Rect& parent) {
    Vector2 size = Vector2::Scale(parent.size(), rt.anchorMax() - rt.anchorMin()) + rt.sizeDelta();
    return {-Vector2::Scale(rt.pivot(), size), size};
}

Vector2 AnchorIn(const RectTransform& rt, const Rect* parent) {
    if (!parent) return {};
    Vector2 a = rt.anchorMin() + Vector2::Scale(rt.anchorMax() - rt.anchorMin(), rt.pivot());
    return parent->min() + Vector2::Scale(parent->size(), a);
}

Vector3 LocalPositionIn(const RectTransform& rt, const Rect* parent) {
    Vector2 p = AnchorIn(rt, parent) + rt.anchoredPosition();
    return {p.x, p.y, rt.anchoredPosition3D().z};
}

}  // namespace rectgeometry

Rect RectTransform::parentRect() const {
    if (const Transform* p = parent())
        if (const RectTransform* rp = p->asRectTransform()) return rp->rect();
    return {};
}

Vector2 RectTransform::anchorReference() const {
    const Transform* p = parent();
    if (!p || !p->asRectTransform()) return rectgeometry::AnchorIn(*this, nullptr);
    Rect pr = parentRect();
    return rectgeometry::AnchorIn(*this, &pr);
}

Rect RectTransform::rect() const { return rectgeometry::RectIn(*this, parentRect()); }

Vector3 RectTransform::localPosition() const {
    const Transform* p = parent();
    if (!p || !p->asRectTransform()) return rectgeometry::LocalPositionIn(*this, nullptr);
    Rect pr = parentRect();
    return rectgeometry::LocalPositionIn(*this, &pr);
}

void RectTransform::setLocalPosition(Vector3 p) {
    anchoredPosition_ = Vector2{p.x, p.y} - anchorReference();
    localPosition_.z = p.z;
}

void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    anchoredPosition_ = {};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = axis == 0 ? parentRect().width : parentRect().height;
    float anchorSpan = axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    float delta = size - parentSize * anchorSpan;
    if (axis == 0) sizeDelta_.x = delta; else sizeDelta_.y = delta;
}

}  // namespace engine
