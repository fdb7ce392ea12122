#pragma once
// The device's motion as levels read it: the sensors on a phone, the mouse control mode's
// simulator on desktop-class devices, so that every motion puzzle can be solved there too.
#include "engine/input/DeviceOrientation.h"
#include "engine/math/Vector3.h"

namespace game {

class DeviceMotion {
public:
    // In units of g along the device's axes.
    static engine::Vector3 Acceleration();
    static engine::DeviceOrientation Orientation();
};

}  // namespace game
