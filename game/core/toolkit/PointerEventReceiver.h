#pragma once
// The base of the toolkit's pointer-driven components: it takes every pointer event of the
// event system for its object, as an event-trigger component does, and passes each to the
// calls the scene binds to that kind of event (`triggers`) unless a derived component takes
// the event over. Taking them all matters for routing: the drags and clicks of a press on the
// object stay with it instead of going to a parent that handles them (a scroll view), which
// would end the press early.
//
// Scene files bind calls per kind of event:
//
//   "triggers": [ { "eventID": "Drag", "callback": [ { "target": "Canvas/Level", "method": "CupDrag" } ] } ]
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SceneEvent.h"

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
    enum class EventTriggerType {
        PointerEnter = 0,
        PointerExit = 1,
        PointerDown = 2,
        PointerUp = 3,
        PointerClick = 4,
        Drag = 5,
        Drop = 6,
        Scroll = 7,
        InitializePotentialDrag = 12,
        BeginDrag = 13,
        EndDrag = 14,
    };

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        engine::SceneEvent<> callback;

        static void Describe(engine::TypeBuilder<Entry>& t);
    };

    std::vector<Entry> triggers;

    void OnPointerEnter(engine::PointerEventData&) override { Dispatch(EventTriggerType::PointerEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Dispatch(EventTriggerType::PointerExit); }
    void OnPointerDown(engine::PointerEventData&) override { Dispatch(EventTriggerType::PointerDown); }
    void OnPointerUp(engine::PointerEventData&) override { Dispatch(EventTriggerType::PointerUp); }
    void OnPointerClick(engine::PointerEventData&) override { Dispatch(EventTriggerType::PointerClick); }
    void OnInitializePotentialDrag(engine::PointerEventData&) override {
        Dispatch(EventTriggerType::InitializePotentialDrag);
    }
    void OnBeginDrag(engine::PointerEventData&) override { Dispatch(EventTriggerType::BeginDrag); }
    void OnDrag(engine::PointerEventData&) override { Dispatch(EventTriggerType::Drag); }
    void OnEndDrag(engine::PointerEventData&) override { Dispatch(EventTriggerType::EndDrag); }
    void OnDrop(engine::PointerEventData&) override { Dispatch(EventTriggerType::Drop); }
    void OnScroll(engine::PointerEventData&) override { Dispatch(EventTriggerType::Scroll); }

    static void Describe(engine::TypeBuilder<PointerEventReceiver>& t);

protected:
    PointerEventReceiver() = default;
    // Calls what the scene bound to that kind of event, in the order of `triggers`.
    void Dispatch(EventTriggerType id) const;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PointerEventReceiver::EventTriggerType,
                  {"PointerEnter", game::PointerEventReceiver::EventTriggerType::PointerEnter},
                  {"PointerExit", game::PointerEventReceiver::EventTriggerType::PointerExit},
                  {"PointerDown", game::PointerEventReceiver::EventTriggerType::PointerDown},
                  {"PointerUp", game::PointerEventReceiver::EventTriggerType::PointerUp},
                  {"PointerClick", game::PointerEventReceiver::EventTriggerType::PointerClick},
                  {"Drag", game::PointerEventReceiver::EventTriggerType::Drag},
                  {"Drop", game::PointerEventReceiver::EventTriggerType::Drop},
                  {"Scroll", game::PointerEventReceiver::EventTriggerType::Scroll},
                  {"InitializePotentialDrag", game::PointerEventReceiver::EventTriggerType::InitializePotentialDrag},
                  {"BeginDrag", game::PointerEventReceiver::EventTriggerType::BeginDrag},
                  {"EndDrag", game::PointerEventReceiver::EventTriggerType::EndDrag});
