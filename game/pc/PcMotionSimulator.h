#pragma once
// The device motion simulated by the mouse control mode: what the toolkit reads in place of
// the accelerometer and the device orientation on desktop-class devices.
#include "engine/input/DeviceOrientation.h"
#include "engine/math/Vector3.h"

namespace game {

class PcMotionSimulator {
public:
    // In units of g along the device's axes, shakes included; a phone held upright by default.
    static engine::Vector3 Acceleration() { return acceleration_; }
    static engine::DeviceOrientation Orientation() { return orientation_; }

    static void SetAcceleration(engine::Vector3 value) { acceleration_ = value; }
    static void SetOrientation(engine::DeviceOrientation value) { orientation_ = value; }
    static void ResetForTests() {
        acceleration_ = {0, -1, 0};
        orientation_ = engine::DeviceOrientation::Portrait;
    }

private:
    static inline engine::Vector3 acceleration_{0, -1, 0};
    static inline engine::DeviceOrientation orientation_ = engine::DeviceOrientation::Portrait;
};

}  // namespace game
