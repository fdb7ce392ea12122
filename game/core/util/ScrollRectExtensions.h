#pragma once
// Scrolling a scroll view so that one of its content's children comes into view.
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class Transform;
}

namespace game {

class ScrollRectExtensions {
public:
    // Sets the content's anchored position to GetSnapToPositionToBringChildIntoView.
    static void SnapPositionToBringChildIntoView(const engine::Ref<engine::ScrollRect>& instance,
                                                 const engine::Ref<engine::Transform>& child, float yOffset);
    // After an immediate layout of every canvas, with C the content's and H the child's world
    // position in the view's local space: x = C.x - H.x when scrolling horizontally, else C.x;
    // y = C.y - H.y when scrolling vertically, else C.y. A vertical-only view whose content is
    // anchored at the bottom (anchor minimum y 0) adds half the screen height in whole pixels
    // and `yOffset` to y. Missing objects throw MissingReferenceError.
    static engine::Vector2 GetSnapToPositionToBringChildIntoView(const engine::Ref<engine::ScrollRect>& instance,
                                                                 const engine::Ref<engine::Transform>& child,
                                                                 float yOffset);
};

}  // namespace game
