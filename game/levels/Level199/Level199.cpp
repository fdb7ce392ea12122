/*
 * Moves the ship a fixed distance per physics step until it reaches the wreck's x, then Arrive
 * picks the ending from the tilted flag. The speed comes from the distance left, worked out at
 * Start and again at the first tilt.
 */
#include "game/levels/Level199/Level199.h"

#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level199::Describe(engine::TypeBuilder<Level199>& t) {
    t.Base<LevelBase>()
        .Field("shipSail", &Level199::shipSail)
        .Field("shipBreak", &Level199::shipBreak)
        .Field("appear", &Level199::appear)
        .Field("ship", &Level199::ship)
        .Field("shipWreck", &Level199::shipWreck)
        .Field("guys", &Level199::guys)
        .Field("speed", &Level199::speed)
        .Field("tilted", &Level199::tilted);
}
ENGINE_REGISTER_COMPONENT(Level199);

// Positive while the ship is left of the wreck; zero or less means it has arrived.
float Level199::Remaining() const { return shipWreck->transform()->position().x - ship->position().x; }

// A gap of 900 units gives 900 / 150 = 6 units a step.
void Level199::Start() { speed = Remaining() / kSteps; }

void Level199::FixedUpdate() {
    // The tilted flag makes this happen once: with 450 units left the speed becomes 1.5. Repeating
    // it each step would keep shrinking the speed with the distance, and the ship would never get
    // there.
    if (DeviceMotion::Acceleration().x < kTiltX && !tilted) {
        tilted = true;
        speed = Remaining() / kSlowSteps;
    }
    if (Remaining() > 0) {
        engine::Vector3 p = ship->position();
        p.x += speed;
        ship->setPosition(p);
        return;
    }
    Arrive();
}

void Level199::Arrive() {
    // FixedUpdate keeps calling this after arrival, so the guard makes the ending run once.
    if (over) return;
    over = true;
    if (shipSail) shipSail->Stop();
    if (tilted) {
        levels::Sfx(appear);
        levels::Show(guys, true);
        Win(1, nullptr);
    } else {
        levels::Sfx(shipBreak);
        ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(ship->gameObject()), shipWreck);
        Lose(1, nullptr);
    }
}

engine::Task<bool> Level199::GetHelp() { return Help(this); }

// Half the speed of the moment, not one worked out from the distance left.
engine::Task<bool> Level199::Help(engine::Ref<Level199> self) {
    // Makes Arrive choose the win and keeps a later tilt from resetting the speed halved below.
    self->tilted = true;
    self->speed /= 2;
    co_await engine::Delay(5000);
    co_return true;
}

}  // namespace game
