/*
 * Frees the chick through a chain of tweens. A tap, or a pinch noticed by Update, enters
 * ButtonCatMouth; the jump then leads to WalkAway, and the walk to the closing step.
 */
#include "game/families/logic/LogicPuzzle2c.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LogicPuzzle2c::Describe(engine::TypeBuilder<LogicPuzzle2c>& t) {
    t.Field("belirme", &LogicPuzzle2c::belirme)
        .Field("miyav", &LogicPuzzle2c::miyav)
        .Field("civciv", &LogicPuzzle2c::civciv)
        .Field("civcivMouth", &LogicPuzzle2c::civcivMouth)
        .Field("cat", &LogicPuzzle2c::cat)
        .Field("cat2", &LogicPuzzle2c::cat2)
        .Field("civcivJumpPos", &LogicPuzzle2c::civcivJumpPos)
        .Field("civcivLastPos", &LogicPuzzle2c::civcivLastPos)
        .Method("ButtonCatMouth", &LogicPuzzle2c::ButtonCatMouth);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle2c);

void LogicPuzzle2c::Update() {
    // The scale must exceed 1.5, and only its x is read.
    if (!isDone && civcivMouth->transform()->localScale().x > OpenScale) ButtonCatMouth();
}

void LogicPuzzle2c::ButtonCatMouth() {
    // Tap and pinch share this guard, so using both can't start two jumps.
    if (isDone) return;
    isDone = true;
    cat->sprite = cat2;
    civciv->gameObject()->SetActive(true);
    Sfx(belirme);
    engine::Ref<LogicPuzzle2c> self(this);
    // One jump with a power of 200 lasts a second. The walk and the final wait take a second each,
    // so the closing step begins about three seconds after the release.
    engine::DOJump(civciv, civcivJumpPos->position(), 200, 1, 1).SetId(this).OnComplete([self] {
        if (self) self->WalkAway();
    });
}

void LogicPuzzle2c::WalkAway() {
    Sfx(miyav);
    engine::Ref<LogicPuzzle2c> self(this);
    engine::DOMove(civciv, civcivLastPos->position(), 1).SetId(this).OnComplete([self] {
        if (self) ExtensionMethods::WaitAndDo(self, 1, [self] { self->ClosingStep(); });
    });
}

}  // namespace game
