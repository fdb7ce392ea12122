/*
 * Pulling the rock starts a timed sequence whose result depends on whether the anchor object is
 * shown when the wait ends. The visible objects hold the state: hole marks that the whirlpool has
 * been opened, anchor that the ship is held. Help runs the same steps directly in the winning
 * order, without going through the rock's drag event.
 */
#include "game/levels/Level196/Level196.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level196::Describe(engine::TypeBuilder<Level196>& t) {
    t.Base<LevelBase>()
        .Field("clothes", &Level196::clothes)
        .Field("pickup", &Level196::pickup)
        .Field("appearSpinning", &Level196::appearSpinning)
        .Field("fall", &Level196::fall)
        .Field("rock", &Level196::rock)
        .Field("hole", &Level196::hole)
        .Field("whirlUnderSea", &Level196::whirlUnderSea)
        .Field("whirlOverSea", &Level196::whirlOverSea)
        .Field("ship", &Level196::ship)
        .Field("shipPirate", &Level196::shipPirate)
        .Field("anchor", &Level196::anchor);
}
ENGINE_REGISTER_COMPONENT(Level196);

void Level196::Start() {
    engine::Ref<Level196> self(this);
    rock->DragStartedEvent.AddListener([self] {
        if (self) engine::Forget(PlugPulled(self), "Level196 plug");
    });
    ship->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->DropAnchor();
    });
}

void Level196::DropAnchor() {
    levels::Show(anchor, true);
    levels::Sfx(clothes);
}

// Showing the hole also marks the plug as pulled. The growth is linear over 2 s, the same as
// kWhirlGrowsMs, so the ships start to go when the whirlpool reaches full size.
void Level196::OpenHole() {
    levels::Show(hole, true);
    engine::DOScale(whirlUnderSea, {1.5f, 1.5f, 1.5f}, 2).SetEase(engine::Ease::Linear);
    levels::Sfx(appearSpinning);
}

void Level196::Sink(engine::Transform* which, float degrees) {
    // The rocking animation has to go first, or it could keep driving the transform against the
    // tweens below. A ship without one is simply moved.
    if (auto* rocking = which->gameObject()->GetComponent<engine::TweenAnimation>()) engine::Destroy(rocking);
    engine::DOMove(which, whirlOverSea->position(), 2);
    // Starts 1 s into the move and lasts 1 s, so tilt and travel end together at 2 s.
    engine::DORotate(which, {0, 0, degrees}, 1).SetDelay(1);
}

void Level196::PirateSinks() {
    whirlOverSea->gameObject()->SetActive(true);
    Sink(shipPirate.get(), 20);
    ExtensionMethods::Play(fall, 1.0f);
    Win(2, nullptr);
}

// The outcome is fixed by the anchor at the end of the wait, not at the pick-up.
engine::Task<> Level196::PlugPulled(engine::Ref<Level196> self) {
    // OpenHole shows the hole before the wait, so dragging the rock again, even during those 2 s,
    // skips to the pick-up sound and cannot decide the level twice.
    if (!levels::Shown(self->hole)) {
        self->OpenHole();
        co_await engine::Delay(kWhirlGrowsMs);
        if (!self) co_return;
        if (levels::Shown(self->anchor)) {
            self->PirateSinks();
        } else {
            self->whirlOverSea->gameObject()->SetActive(true);
            self->ship->transform()->SetAsLastSibling();
            // Opposite signs make the two ships tilt away from each other's direction.
            self->Sink(self->ship->transform(), -20);
            self->Sink(self->shipPirate.get(), 20);
            ExtensionMethods::Play(self->fall, 1.0f);
            self->Lose(2, nullptr);
        }
    }
    levels::Sfx(self->pickup);
}

engine::Task<bool> Level196::GetHelp() { return Help(this); }

engine::Task<bool> Level196::Help(engine::Ref<Level196> self) {
    // PirateSinks does not test the anchor, so it is dropped here first to keep the scene in line
    // with the win.
    self->DropAnchor();
    co_await engine::Delay(500);
    if (!self) co_return true;
    engine::DOMoveY(self->rock->transform(), -200, 0.5f).SetRelative();
    levels::Sfx(self->pickup);
    co_await engine::Delay(500);
    if (!self) co_return true;
    self->OpenHole();
    co_await engine::Delay(kWhirlGrowsMs);
    if (!self) co_return true;
    self->PirateSinks();
    // Leaves time for the 2 s sinking move to finish before help reports back.
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game
