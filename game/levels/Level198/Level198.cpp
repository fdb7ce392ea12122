/*
 * Two loops run side by side: FixedUpdate moves the ship while go is set, and LightCycle plays the
 * flashes one after another. They meet in Check, which reads the ship's x at each flash and
 * decides between burning, winning and carrying on. The over flag stops the ship and silences
 * Check. Help uses this by setting it first, then moves the ship and calls the win itself.
 */
#include "game/levels/Level198/Level198.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level198::Describe(engine::TypeBuilder<Level198>& t) {
    t.Base<LevelBase>()
        .Field("ship", &Level198::ship)
        .Field("clouds1", &Level198::clouds1)
        .Field("clouds2", &Level198::clouds2)
        .Field("clouds3", &Level198::clouds3)
        .Field("lights1", &Level198::lights1)
        .Field("light1Limits", &Level198::light1Limits)
        .Field("lights2", &Level198::lights2)
        .Field("light2Limits", &Level198::light2Limits)
        .Field("lights3", &Level198::lights3)
        .Field("light3Limits", &Level198::light3Limits)
        .Field("shipBurn", &Level198::shipBurn)
        .Field("go", &Level198::go);
}
ENGINE_REGISTER_COMPONENT(Level198);

namespace {

void Swap(const Level198::Pair& pair, bool forward) {
    // A pair with fewer than two objects has nothing to swap and is left as it is.
    if (pair.size() < 2) return;
    if (forward) ExtensionMethods::ReplaceWith(pair[0], pair[1]);
    else ExtensionMethods::ReplaceWith(pair[1], pair[0]);
}

}  // namespace

void Level198::Start() {
    engine::Ref<Level198> self(this);
    ship->onPress.AddListener([self] {
        if (self) self->go = !self->go;
    });
    engine::Forget(LightCycle(self), "Level198 lights");
}

void Level198::FixedUpdate() {
    if (over || !go) return;
    engine::Transform* t = ship->transform();
    engine::Vector3 p = t->position();
    p.x += kStep;
    t->setPosition(p);
}

// Each flash is awaited before the next begins, so two beams never overlap; a full round takes 3 x
// 2.1 s, or 6.3 s. If the end is decided during a flash, that flash still plays out and closes its
// cloud before the loop stops.
engine::Task<> Level198::LightCycle(engine::Ref<Level198> self) {
    self->cycleRunning_ = true;
    while (self && !self->Ended()) {
        auto flash2 = Flash(self, &self->clouds2, &self->lights2, &self->light2Limits);
        co_await flash2;
        if (!self || self->Ended()) break;
        auto flash1 = Flash(self, &self->clouds1, &self->lights1, &self->light1Limits);
        co_await flash1;
        if (!self || self->Ended()) break;
        auto flash3 = Flash(self, &self->clouds3, &self->lights3, &self->light3Limits);
        co_await flash3;
    }
    if (self) self->cycleRunning_ = false;
}

// The cloud opens after 1 s, which gives the player 1 s of warning before the beam. The ship's
// place counts only at 2.1 s, 100 ms after the beam appears, not while it is falling.
engine::Task<> Level198::Flash(engine::Ref<Level198> self, const Pair* cloud, const Pair* light, const Limits* limits) {
    co_await engine::Delay(1000);
    Swap(*cloud, true);
    co_await engine::Delay(1000);
    if (!light->empty()) levels::Show((*light)[0], true);
    co_await engine::Delay(100);
    self->Check(*light, *limits);
    if (!light->empty()) levels::Show((*light)[0], false);
    Swap(*cloud, false);
}

void Level198::Check(const Pair& light, const Limits& limits) {
    if (over || limits.size() < 2) return;
    const float x = ship->transform()->position().x;
    // Both ends are outside: with limits at 100 and 300, a ship at 299 burns and one at 300 does
    // not. This test comes before the win, so a ship in the lit stretch cannot win on the same
    // flash.
    if (x > limits[0]->position().x && x < limits[1]->position().x) {
        over = true;
        Swap(light, true);
        levels::Show(shipBurn, true);
        Lose(1, nullptr);
        return;
    }
    // Any of the three flashes can grant the win, not just the third. With the last beam at 500
    // the ship has to be beyond 570.
    if (!lights3.empty() && x > lights3[0]->transform()->position().x + kFinishPast) Win(1, nullptr);
}

engine::Task<bool> Level198::GetHelp() { return Help(this); }

engine::Task<bool> Level198::Help(engine::Ref<Level198> self) {
    // Set before the move so that no flash can burn the ship on its way and FixedUpdate does not
    // push it as well.
    self->over = true;
    self->go = true;
    const float finish = self->lights3.empty() ? 0 : self->lights3[0]->transform()->position().x;
    engine::DOMoveX(self->ship->transform(), finish + 200, 2).SetEase(engine::Ease::Linear);
    co_await engine::Delay(3000);
    // Called directly, because Check returns at once while over is set.
    self->Win(nullptr);
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
