/*
 * Compares the mirror's world x with the boy's each frame and, at the first success, schedules the
 * closing step once.
 */
#include "game/families/logic/LogicPuzzle3c.h"

#include "game/core/util/ExtensionMethods.h"

namespace game {

void LogicPuzzle3c::Describe(engine::TypeBuilder<LogicPuzzle3c>& t) {
    t.Field("mirror", &LogicPuzzle3c::mirror).Field("boy", &LogicPuzzle3c::boy);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle3c);

void LogicPuzzle3c::Update() {
    if (isDone || !mirror || !boy) return;
    // With the boy at x 300, a mirror at 260 still waits and one at 261 solves.
    if (mirror->transform()->position().x <= boy->position().x - Reach) return;
    isDone = true;
    mirror->setEnabled(false);
    engine::Ref<LogicPuzzle3c> self(this);
    ExtensionMethods::WaitAndDo(self, PassDelay, [self] {
        if (self) self->ClosingStep();
    });
}

}  // namespace game
