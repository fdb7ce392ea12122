#pragma once
// The base of the toolkit's pointer-driven components: it takes every pointer event of the
// event system for its object, as an event-trigger component does, and does nothing with any
// of them unless a derived component overrides it. Taking them all matters for routing: the
// drags and clicks of a press on the object stay with it instead of going to a parent that
// handles them (a scroll view), which would end the press early.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class PointerEventReceiver : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IDropHandler,
                             public engine::IScrollHandler {
public:
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override {}
    void OnInitializePotentialDrag(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnDrop(engine::PointerEventData&) override {}
    void OnScroll(engine::PointerEventData&) override {}

protected:
    PointerEventReceiver() = default;
};

}  // namespace game
