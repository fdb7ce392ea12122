#pragma once
// Turns a DraggableItem into the handle of a scroll bar: the handle is kept inside its track,
// and the scroller tells where it stands along it (0 at the low end, 1 at the high end).
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class DraggableItem;

class DraggableScroller : public engine::Behaviour {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    // The handle's place along the track, recalculated and held within 0..1.
    float ScrollPosition();
    // Stores and answers the unclamped place (0 for a track without length).
    float CalculateScrollPosition();
    // The handle's height above the track's low end, unclamped.
    float DifferenceFromBottom() const;

    void Start() override;

    static void Describe(engine::TypeBuilder<DraggableScroller>& t);

private:
    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    engine::Ref<DraggableItem> dragger;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> draggerRectTransform;
    float m_ScrollPosition = 0;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DraggableScroller::ScrollDirection,
                  {"Horizontal", game::DraggableScroller::ScrollDirection::Horizontal},
                  {"Vertical", game::DraggableScroller::ScrollDirection::Vertical});
