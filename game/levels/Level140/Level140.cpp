/*
 * Turns contact between the dragged horn and the ship into a timed win. The enter handler stamps
 * startTime, each stay call compares the clock with it, and leaving only hides the lines, because
 * the next entry stamps a new start anyway.
 */
#include "game/levels/Level140/Level140.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level140::Describe(engine::TypeBuilder<Level140>& t) {
    t.Base<LevelBase>()
        .Field("ship", &Level140::ship)
        .Field("magicLines", &Level140::magicLines)
        .Field("ship2", &Level140::ship2)
        .Field("zelvoHorn", &Level140::zelvoHorn);
}
ENGINE_REGISTER_COMPONENT(Level140);

void Level140::Start() {
    engine::Ref<Level140> self(this);
    ship->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !levels::Named(other, "zelvoHorn")) return;
        self->startTime = engine::Time::time();
        levels::Show(self->magicLines, true);
    });
    ship->OnTriggerStay2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "zelvoHorn")) self->Stay();
    });
    ship->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "zelvoHorn")) levels::Show(self->magicLines, false);
    });
}

void Level140::Stay() {
    const float now = engine::Time::time();
    // Entry at 12.0 s: a call at 17.0 s still returns, since 5 is not more than 5; the first one
    // after that wins.
    if (now - startTime <= kHoldSeconds) return;
    // A fresh start makes the stay calls that follow return early instead of calling Win again.
    startTime = now;
    levels::Show(magicLines, false);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(ship), ship2);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level140::GetHelp() { return Help(this); }

engine::Task<bool> Level140::Help(engine::Ref<Level140> self) {
    co_await engine::DOMove(self->zelvoHorn, self->ship->transform()->position(), 1);
    if (!self) co_return true;
    engine::DOPunchPosition(self->zelvoHorn, {30, 0, 0}, 6, 1, 1).SetEase(engine::Ease::Linear);
    // The triggers do the counting during the help too, so this wait has to outlast the 5 s hold.
    co_await engine::Delay(6500);
    co_return true;
}

}  // namespace game
