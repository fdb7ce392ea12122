#include "game/core/toolkit/DevicePointer.h"

#include "engine/input/Input.h"
#include "game/core/toolkit/MouseControl.h"

namespace game {

engine::Vector2 DevicePointer::At(engine::Vector2 screenPoint) {
    const MouseControl* mouse = MouseControl::On();
    return mouse ? mouse->ToLevel(screenPoint) : screenPoint;
}

engine::Vector2 DevicePointer::RawMousePosition() {
    engine::Vector3 m = engine::Input::mousePosition();
    return {m.x, m.y};
}

engine::Vector2 DevicePointer::RawPosition(int pointerId) {
    // Looked up by finger id, not by place in the list: once an earlier finger lifts, the list
    // shifts and an index would name another finger.
    if (pointerId >= 0)
        for (const engine::Touch& t : engine::Input::touches())
            if (t.fingerId == pointerId) return t.position;
    return RawMousePosition();
}

}  // namespace game
