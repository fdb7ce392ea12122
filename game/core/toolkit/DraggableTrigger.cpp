/*
 * Moves an object with the pointer from press to release. The press stores the gap between object
 * and pointer, Update adds that gap to the pointer's present world point while the hold lasts, and
 * a release or disabling ends the hold.
 */
#include "game/core/toolkit/DraggableTrigger.h"

#include "game/core/toolkit/DevicePointer.h"

namespace game {

void DraggableTrigger::Start() { cam = engine::Camera::main(); }

engine::Vector3 DraggableTrigger::PointerInWorld() {
    if (!cam) cam = engine::Camera::main();
    engine::Vector2 screen = DevicePointer::At(DevicePointer::RawMousePosition());
    engine::Camera* c = cam.tryGet();
    return c ? c->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
}

void DraggableTrigger::OnPointerDown(engine::PointerEventData&) {
    DragStartedEvent.Invoke();
    // Keeps the grabbed point under the pointer: an object at x 5 pressed at x 3 stays 2 to the
    // right. Measured after the event, so a listener that moves the object is accounted for.
    offset = transform()->position() - PointerInWorld();
    held = true;
}

void DraggableTrigger::Update() {
    if (held) transform()->setPosition(offset + PointerInWorld());
}

// A release that comes while disabled is not delivered; the object must not stick to the
// pointer once enabled again.
void DraggableTrigger::OnDisable() { held = false; }

void DraggableTrigger::OnPointerUp(engine::PointerEventData&) {
    held = false;
    DragEndedEvent.Invoke();
}

void DraggableTrigger::Describe(engine::TypeBuilder<DraggableTrigger>& t) {
    t.Field("DragStartedEvent", &DraggableTrigger::DragStartedEvent).Field("DragEndedEvent", &DraggableTrigger::DragEndedEvent);
}

ENGINE_REGISTER_COMPONENT(DraggableTrigger);

}  // namespace game
