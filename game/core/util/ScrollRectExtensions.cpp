/*
 * Works out where a scroll view's content has to sit for one child to show, by comparing both in
 * the view's local space, and can apply the result as the content's anchored position.
 */
#include "game/core/util/ScrollRectExtensions.h"

#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Canvas.h"

namespace game {

engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(
    const engine::Ref<engine::ScrollRect>& instance, const engine::Ref<engine::Transform>& child, float yOffset) {
    engine::ScrollRect* view = instance.get();
    engine::RectTransform* content = view->content.get();
    engine::Transform* item = child.get();
    // Must come before the positions are read: with a layout still pending they would be the old
    // ones.
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* space = view->transform();
    engine::Vector3 c = space->InverseTransformPoint(content->position());
    engine::Vector3 h = space->InverseTransformPoint(item->position());
    float x = view->horizontal ? c.x - h.x : c.x;
    float y = c.y - h.y;
    // With a screen height of 1081 and yOffset 20 this adds 540 + 20 = 560.
    if (!view->horizontal && content->anchorMin().y == 0) y += static_cast<float>(engine::Screen::height() / 2) + yOffset;
    return {x, view->vertical ? y : c.y};
}

void ScrollRectExtensions::SnapPositionToBringChildIntoView(const engine::Ref<engine::ScrollRect>& instance,
                                                            const engine::Ref<engine::Transform>& child,
                                                            float yOffset) {
    engine::Vector2 target = GetSnapToPositionToBringChildIntoView(instance, child, yOffset);
    instance->content->setAnchoredPosition(target);
}

}  // namespace game
