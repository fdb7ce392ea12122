/*
 * Toggles a die between two faces on a tap and, when the dot's drag ends near enough to the five,
 * swaps that face's picture for the six and schedules the closing step. The toggle keeps no flag
 * of its own: it reads which die is shown.
 */
#include "game/families/logic/LogicPuzzle4c.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;
using levels::Shown;

void LogicPuzzle4c::Describe(engine::TypeBuilder<LogicPuzzle4c>& t) {
    t.Field("yerlesme", &LogicPuzzle4c::yerlesme)
        .Field("dice2", &LogicPuzzle4c::dice2)
        .Field("dice5", &LogicPuzzle4c::dice5)
        .Method("DicePressed", &LogicPuzzle4c::DicePressed)
        .Method("DotDragged", &LogicPuzzle4c::DotDragged);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle4c);

void LogicPuzzle4c::DicePressed() {
    if (Shown(dice2)) ExtensionMethods::ReplaceWith(dice2, dice5);
    else ExtensionMethods::ReplaceWith(dice5, dice2);
}

void LogicPuzzle4c::DotDragged(engine::GameObject* dot) {
    // One dot makes the six; a later drop while the mark shows changes nothing.
    if (dotPlaced || !dot || !Shown(dice5)) return;
    // Depth is left out of the distance. A dot off by (120, 150) is about 192 away and lands; one
    // off by (150, 150) is about 212 away and stays loose.
    engine::Vector3 a = dot->transform()->position(), b = dice5->transform()->position();
    if (engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) >= DropReach) return;
    dotPlaced = true;
    dot->SetActive(false);
    // The faces are looked up by name under the die. If either is missing the picture stays as it
    // is, but the puzzle still closes.
    engine::Transform* five = dice5->transform()->Find("5");
    engine::Transform* six = dice5->transform()->Find("6");
    if (five && six) ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(five->gameObject()),
                                                   engine::Ref<engine::GameObject>(six->gameObject()));
    Sfx(yerlesme);
    engine::Ref<LogicPuzzle4c> self(this);
    ExtensionMethods::WaitAndDo(self, PassDelay, [self] {
        if (self) self->ClosingStep();
    });
}

}  // namespace game
