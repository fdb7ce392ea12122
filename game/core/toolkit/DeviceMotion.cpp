/*
 * Both reads ask MouseControl::On() afresh and use engine input when it returns null, so nothing
 * is cached between calls.
 */
#include "game/core/toolkit/DeviceMotion.h"

#include "engine/input/Input.h"
#include "game/core/toolkit/MouseControl.h"

namespace game {

engine::Vector3 DeviceMotion::Acceleration() {
    const MouseControl* mouse = MouseControl::On();
    return mouse ? mouse->Acceleration() : engine::Input::acceleration();
}

engine::DeviceOrientation DeviceMotion::Orientation() {
    const MouseControl* mouse = MouseControl::On();
    return mouse ? mouse->Orientation() : engine::Input::deviceOrientation();
}

}  // namespace game
