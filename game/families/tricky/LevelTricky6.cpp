/*
 * Switches the rocket between free flight and guided flight according to whether the flame is
 * pressed. The button events only set `pressing`; `Update` does the steering, starting tweens
 * while it is set and killing them when it is not. `done` ends both modes, on a loss or on
 * landing. `GetHelp` sets the same flag, so the rocket lands by the ordinary route.
 */
#include "game/families/tricky/LevelTricky6.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky6::Describe(engine::TypeBuilder<LevelTricky6>& t) {
    // `speed` is the level's own constant, not a scene setting.
    t.Base<LevelBase>()
        .Field("rocketWooshAS", &LevelTricky6::rocketWooshAS)
        .Field("releaseYerlesme", &LevelTricky6::releaseYerlesme)
        .Field("bounce", &LevelTricky6::bounce)
        .Field("ship", &LevelTricky6::ship)
        .Field("upperLimit", &LevelTricky6::upperLimit)
        .Field("target", &LevelTricky6::target)
        .Field("shipFire", &LevelTricky6::shipFire)
        .Field("liora", &LevelTricky6::liora)
        .Field("lioraTarget", &LevelTricky6::lioraTarget);
}
ENGINE_REGISTER_COMPONENT(LevelTricky6);

void LevelTricky6::Start() {
    engine::Ref<LevelTricky6> self(this);
    shipFire->onEnter.AddListener([self] {
        if (!self) return;
        self->pressing = true;
        self->rocketWooshAS->Play();
    });
    shipFire->onExit.AddListener([self] {
        if (self) self->pressing = false;
    });
}

void LevelTricky6::Update() {
    if (done) return;
    if (pressing) {
        // Starts the tweens once per hold; without the test every frame would add another pair.
        if (!engine::Tweens::IsTweening(ship)) Guide();
        return;
    }
    // The guiding tweens must go before the ship flies freely, or they would keep pulling it
    // towards the target.
    engine::Tweens::Kill(ship);
    ship->Translate(ship->up() * speed);
    if (shipFire->transform()->position().y > upperLimit->position().y) {
        done = true;
        Lose(nullptr);
    }
}

void LevelTricky6::Guide() {
    // Speed-based, so 3 is degrees per second and the 70 below is units per second: a 30 degree
    // tilt takes 10 s to straighten, and a 140 unit flight takes 2 s. Only the move leads to
    // `Landing`, whether or not the turn has finished.
    engine::DORotate(ship, engine::Vector3(0, 0, 0), 3).SetSpeedBased();
    engine::Ref<LevelTricky6> self(this);
    engine::DOMove(ship, target->position(), 70).SetSpeedBased().OnComplete([self] {
        if (self) self->Landing();
    });
}

void LevelTricky6::Landing() {
    // Makes `Update` return early, so releasing the flame can no longer kill the ship's departure
    // tween.
    done = true;
    Sfx(releaseYerlesme);
    liora->gameObject()->SetActive(true);
    LioraAnim::Jump();
    ExtensionMethods::Play(bounce, 1.0f);
    TweenHelpers::JumpAnchorPos2(liora, lioraTarget->anchoredPosition(), 150, 1).SetDelay(1);
    engine::Ref<LevelTricky6> self(this);
    ExtensionMethods::WaitAndDo(self, 2, [self] {
        // 1000 units at 100 per second take 10 s, so the ship is still flying off when the win is
        // called.
        engine::DOMoveY(self->ship, 1000, 100).SetRelative().SetSpeedBased();
        LioraAnim::Idle();
        self->Win(2, nullptr);
    });
}

engine::Task<bool> LevelTricky6::GetHelp() {
    pressing = true;
    rocketWooshAS->Play();
    return engine::FromResult(true);
}

}  // namespace game
