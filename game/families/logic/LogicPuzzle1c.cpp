/*
 * Judges where a dragged face was dropped and, on a hit, swaps the faces, plays both sounds and
 * closes the puzzle a second later.
 */
#include "game/families/logic/LogicPuzzle1c.h"

#include "engine/math/Vector2.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;
using levels::Show;

void LogicPuzzle1c::Describe(engine::TypeBuilder<LogicPuzzle1c>& t) {
    t.Field("manHappy", &LogicPuzzle1c::manHappy)
        .Field("womanHappy", &LogicPuzzle1c::womanHappy)
        .Field("womanFace1", &LogicPuzzle1c::womanFace1)
        .Field("womanFace2", &LogicPuzzle1c::womanFace2)
        .Field("manFace1", &LogicPuzzle1c::manFace1)
        .Field("manFace2", &LogicPuzzle1c::manFace2)
        .Method("HappyDrag", &LogicPuzzle1c::HappyDrag);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle1c);

void LogicPuzzle1c::HappyDrag(engine::GameObject* happy) {
    if (!happy) return;
    engine::Vector3 a = happy->transform()->position(), b = womanFace1->position();
    // Depth is left out of the distance. An offset of 60 by 80 is exactly 100 and still misses; 59
    // by 80 hits.
    if (engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) >= DropReach) return;
    womanFace1->gameObject()->SetActive(false);
    Show(womanFace2, true);
    Show(manFace1, false);
    Show(manFace2, true);
    // Another hit sets the same faces again, which changes nothing, but the sounds and the closing
    // timer must start only once.
    if (isDone) return;
    isDone = true;
    Sfx(manHappy);
    Sfx(womanHappy);
    engine::Ref<LogicPuzzle1c> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->ClosingStep(); });
}

}  // namespace game
