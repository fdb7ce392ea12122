/*
 * Waits until scrolling carries the door left of a reference point, then runs a one-way chain:
 * Update sets the flag, Walk swaps the characters after a pause, and the end of the walk tween
 * calls ClosingStep.
 */
#include "game/families/logic/LogicPuzzle4b.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;
using levels::Show;

void LogicPuzzle4b::Describe(engine::TypeBuilder<LogicPuzzle4b>& t) {
    t.Field("move", &LogicPuzzle4b::move)
        .Field("laugh", &LogicPuzzle4b::laugh)
        .Field("sr", &LogicPuzzle4b::sr)
        .Field("safeDoor", &LogicPuzzle4b::safeDoor)
        .Field("refPos", &LogicPuzzle4b::refPos)
        .Field("man", &LogicPuzzle4b::man)
        .Field("manHappy", &LogicPuzzle4b::manHappy)
        .Method("ScrollMove", &LogicPuzzle4b::ScrollMove);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle4b);

void LogicPuzzle4b::ScrollMove() {
    // Scrolling reports many changes of position; the flag keeps the sound to the first one.
    if (movePlayed) return;
    movePlayed = true;
    Sfx(move);
}

void LogicPuzzle4b::Update() {
    if (done || !safeDoor || !refPos) return;
    if (safeDoor->position().x >= refPos->position().x) return;
    done = true;
    engine::Ref<LogicPuzzle4b> self(this);
    ExtensionMethods::WaitAndDo(self, BeforeWalk, [self] {
        if (self) self->Walk();
    });
}

void LogicPuzzle4b::Walk() {
    // Scrolling is switched off before the door's position is read below, so the door does not
    // drift away from the walk's target.
    if (sr) sr->setEnabled(false);
    Show(man, false);
    Show(manHappy, true);
    Sfx(laugh);
    Sfx(move);
    // Without a walker or a target there is no tween whose end could close the puzzle, so it
    // closes here.
    if (!manHappy || !safeDoor) {
        ClosingStep();
        return;
    }
    engine::Ref<LogicPuzzle4b> self(this);
    engine::DOMove(manHappy->transform(), safeDoor->position(), WalkSeconds).SetId(this).OnComplete([self] {
        if (self) self->ClosingStep();
    });
}

}  // namespace game
