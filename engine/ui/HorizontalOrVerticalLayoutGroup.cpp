/*
 * Measures the children of a layout group and places them, one axis at a time (0 is x, 1 is y).
 * Children picks who takes part, ChildSizes gives each child's minimum, preferred and flexible
 * size, and Totals combines these into the group's own request. SetChildrenAlongAxis uses the same
 * numbers to divide the real rectangle, so measuring and placing must stay in step. Along the
 * group's direction sizes add up; across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {
namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Anchors the child to the parent's top-left along the axis, gives it `size` and places its
// edge at `pos` (measured rightwards or downwards from that corner).
void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Vectors are read whole and one component is changed, so the other axis keeps its layout.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    Vector2 delta = child->sizeDelta();
    Vector2 anchored = child->anchoredPosition();
    if (axis == 0) {
        // With both anchors on one point, sizeDelta is the size itself and no longer an addition
        // to the parent's.
        amin.x = amax.x = 0;
        delta.x = size;
        // The anchored position is that of the pivot: pos 10, size 100 and pivot 0.5 give 60.
        anchored.x = pos + delta.x * child->pivot().x;
    } else {
        amin.y = amax.y = 1;
        delta.y = size;
        // Downwards is negative and the pivot counts from the bottom, so the same numbers give -10
        // - 100 * 0.5 = -60.
        anchored.y = -pos - delta.y * (1 - child->pivot().y);
    }
    child->setAnchorMin(amin);
    child->setAnchorMax(amax);
    child->setSizeDelta(delta);
    child->setAnchoredPosition(anchored);
}

}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                                                   int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s{};
    if (control) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child asks for exactly the size it has now, so its layout elements are
        // not consulted.
        float current = Axis(child->rect().size(), axis);
        s = {current, current, 0};
    }
    // Raises the share to at least 1; a child with a flexible size of 3 keeps 3.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    // True when the axis is not the one the children follow each other on: y for a row, x for a
    // column.
    bool across = vertical_ != (axis == 1);
    Sizes total{pad, pad, 0};
    auto children = Children();
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            // With 20 of padding, spacing 5 and children preferring 50 and 30, the sum is 20 + 55
            // + 35, and taking off the surplus last spacing below gives 105. Across the axis the
            // same children ask for 50 + 20 = 70. Without children only the padding is left.
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

// Gives the start of content of this size, measured from the left or top edge. Width 200, padding
// 10 on both sides, content 80 and a fraction of 0.5 leave a surplus of 100 and start at 60. The
// transform must be a RectTransform, which SetChildrenAlongAxis checks before it calls.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float available = Axis(rt->rect().size(), axis);
    float surplus = available - (requiredWithoutPadding + pad);
    float fraction = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * fraction;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    float size = Axis(rt->rect().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool across = vertical_ != (axis == 1);
    auto children = Children();
    if (across) {
        float inner = size - pad;
        for (RectTransform* c : children) {
            Sizes s = ChildSizes(c, axis);
            // With size 100 and padding 20, inner is 80: a child preferring 50 gets 50 without a
            // flexible size and 80 with one. The minimum holds even when it exceeds inner.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                // Kept at its present size (anchoring a stretched child must not collapse it).
                float own = Axis(c->rect().size(), axis);
                // Only a force-expanded child has a slot larger than itself: own size 50 in a slot
                // of 80 at alignment 0.5 moves in by 15.
                float offset = (required - own) * alignment;
                SetChildAlongAxis(c, axis, start + offset, own);
            }
        }
        return;
    }
    Sizes total = Totals(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Alignment matters only when no child takes the surplus. The padding is taken off because
        // StartOffset adds it again.
        if (total.flexible == 0) pos = StartOffset(axis, total.preferred - pad);
        else flexMultiplier = surplus / total.flexible;
    }
    // Between minimum and preferred all children grow by the same fraction: totals of 100 and 200
    // in a size of 150 give 0.5. The test for equal totals prevents a division by zero.
    float minMaxLerp = total.min != total.preferred ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min)) : 0;
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        // At most one of the two parts is partial: a surplus exists only once the lerp has reached
        // the preferred sizes. A surplus of 100 over a flexible total of 2 adds 50 per unit of
        // flexible size.
        float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float own = Axis(c->rect().size(), axis);
            float offset = (childSize - own) * alignment;
            SetChildAlongAxis(c, axis, pos + offset, own);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("padding", &HorizontalOrVerticalLayoutGroup::padding)
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childAlignment", &HorizontalOrVerticalLayoutGroup::childAlignment)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

}  // namespace engine
