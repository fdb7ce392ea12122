/*
 * Watches two ways of turning an equation over, by rotating the item or by turning the device.
 * Update polls both and goes through Solve, while a release short of the goal puts the item back.
 * isDone closes all of these paths after the first success.
 */
#include "game/families/logic/LogicPuzzle2b.h"

#include <cmath>

#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LogicPuzzle2b::Describe(engine::TypeBuilder<LogicPuzzle2b>& t) {
    t.Field("yerlesme", &LogicPuzzle2b::yerlesme).Field("equation", &LogicPuzzle2b::equation);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle2b);

void LogicPuzzle2b::Start() {
    engine::Ref<LogicPuzzle2b> self(this);
    if (auto* button = equation->GetComponent<ButtonExtended>())
        button->onRelease.AddListener([self] {
            if (self) self->OnRelease();
        });
}

// Read to a thousandth of a degree: the rotation's round trip through a quaternion must not
// turn a set 160 into 159.99998.
float LogicPuzzle2b::Angle() const {
    // The remainder keeps its sign, so -170 is lifted to 190.
    float z = std::fmod(equation->transform()->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360;
    return std::round(z * 1000) / 1000;
}

void LogicPuzzle2b::Update() {
    // The limit itself is excluded here and in OnRelease: at exactly 160 the equation is neither
    // solved nor sent back to 0.
    if (!isDone && Angle() > SolvedPast) {
        Solve();
        equation->setAngle(180);
        Sfx(yerlesme);
    }
    // isDone is read afresh, so a solve by rotation in this same frame is not followed by a second
    // one.
    if (!isDone && DeviceMotion::Orientation() == engine::DeviceOrientation::PortraitUpsideDown) Solve();
}

void LogicPuzzle2b::Solve() {
    isDone = true;
    equation->setEnabled(false);
    engine::Ref<LogicPuzzle2b> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->ClosingStep(); });
}

void LogicPuzzle2b::OnRelease() {
    if (!isDone && Angle() < SolvedPast) equation->setAngle(0);
}

}  // namespace game
