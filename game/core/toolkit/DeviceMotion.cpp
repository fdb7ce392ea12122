#include "game/core/toolkit/DeviceMotion.h"

#include "engine/input/Input.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcPlatform.h"

namespace game {

engine::Vector3 DeviceMotion::Acceleration() {
    return PcPlatform::IsPc() ? PcMotionSimulator::Acceleration() : engine::Input::acceleration();
}

engine::DeviceOrientation DeviceMotion::Orientation() {
    return PcPlatform::IsPc() ? PcMotionSimulator::Orientation() : engine::Input::deviceOrientation();
}

}  // namespace game
