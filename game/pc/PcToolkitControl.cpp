// The mouse control mode as the toolkit sees it: the simulator's motion, the turned level view,
// the mouse's pinch.
#include "game/core/toolkit/MouseControl.h"
#include "game/pc/PcLevelView.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcPlatform.h"

namespace game {
namespace {

class PcToolkitControl final : public MouseControl {
public:
    bool IsOn() const override { return PcPlatform::IsPc(); }
    engine::Vector3 Acceleration() const override { return PcMotionSimulator::Acceleration(); }
    engine::DeviceOrientation Orientation() const override { return PcMotionSimulator::Orientation(); }
    engine::Vector2 ToLevel(engine::Vector2 screenPoint) const override { return PcLevelView::ToLevel(screenPoint); }
    bool TryGetPinch(const engine::GameObject* thing, float& spread) const override {
        return PcMouseInput::TryGetPinch(thing, spread);
    }
    int PinchCount() const override { return PcMouseInput::PinchCount(); }
};

[[maybe_unused]] const bool pcToolkitControlInstalled = [] {
    MouseControl::Install(std::make_unique<PcToolkitControl>());
    return true;
}();

}  // namespace
}  // namespace game
