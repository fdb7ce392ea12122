/*
 * Runs a three-stage sequence recorded in isDone: Update fires the first stage when the device is
 * turned over, and JarPressed fires the other two, one per tap. The flags are never cleared, so
 * turning the device back only pauses the taps.
 */
#include "game/families/logic/LogicPuzzle4a.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LogicPuzzle4a::Describe(engine::TypeBuilder<LogicPuzzle4a>& t) {
    t.Field("fall", &LogicPuzzle4a::fall)
        .Field("cookieFirst3", &LogicPuzzle4a::cookieFirst3)
        .Field("cookie4", &LogicPuzzle4a::cookie4)
        .Field("cookie5", &LogicPuzzle4a::cookie5)
        .Field("lid", &LogicPuzzle4a::lid)
        .Field("lidPos", &LogicPuzzle4a::lidPos)
        .Field("pos1", &LogicPuzzle4a::pos1)
        .Field("pos2", &LogicPuzzle4a::pos2)
        .Field("pos3", &LogicPuzzle4a::pos3)
        .Method("JarPressed", &LogicPuzzle4a::JarPressed);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle4a);

void LogicPuzzle4a::Update() {
    // Refreshed before the early return, because JarPressed still reads this flag after the first
    // stage is done.
    upsideDown = DeviceMotion::Orientation() == engine::DeviceOrientation::PortraitUpsideDown;
    if (!upsideDown || isDone[0]) return;
    isDone[0] = true;
    if (lid && lidPos) {
        engine::DOMove(lid, lidPos->position(), LidSeconds).SetId(this);
        engine::DOLocalRotateQuaternion(lid, lidPos->localRotation(), LidSeconds).SetId(this);
    }
    Drop(cookieFirst3, pos1);
}

void LogicPuzzle4a::JarPressed() {
    if (!upsideDown || !isDone[0]) return;
    if (!isDone[1]) {
        isDone[1] = true;
        Drop(cookie4, pos2);
    } else if (!isDone[2]) {
        isDone[2] = true;
        Drop(cookie5, pos3);
        engine::Ref<LogicPuzzle4a> self(this);
        // The last cookie falls for 0.8 s, so a wait of 1.5 s leaves it at rest for about 0.7 s
        // before the closing step.
        ExtensionMethods::WaitAndDo(self, BeforeClosing, [self] {
            if (self) self->ClosingStep();
        });
    }
}

void LogicPuzzle4a::Drop(const engine::Ref<engine::Transform>& cookie, const engine::Ref<engine::Transform>& to) {
    // Only y is tweened, so the cookie keeps its own x. The sound plays even if a reference is
    // missing.
    if (cookie && to) engine::DOMoveY(cookie, to->position().y, FallSeconds).SetId(this);
    Sfx(fall);
}

}  // namespace game
