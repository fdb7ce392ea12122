/*
 * Lets trigger contacts decide the level while Dracula moves left on a single tween. Opening hooks
 * up the callbacks, waits and starts the walk; ArmLiora swaps Liora for her armed self; Meet
 * judges whomever he touches. The flag lose_ remembers that someone was knocked over, while over
 * says the level is decided either way, so Strike sets only over.
 */
#include "game/levels/Level168/Level168.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kWaitSeconds = 4;
// Shared by the walk in and the jump back in Strike: 1500 units in 3 s is 500 a second coming, and
// the same distance takes 1 s going.
constexpr float kWalk = 1500;
constexpr float kWalkSeconds = 3;

}  // namespace

void Level168::Describe(engine::TypeBuilder<Level168>& t) {
    t.Base<LevelBase>()
        .Field("dorvinShocked", &Level168::dorvinShocked)
        .Field("crash", &Level168::crash)
        .Field("baseballBat", &Level168::baseballBat)
        .Field("disappearFly", &Level168::disappearFly)
        .Field("dracula", &Level168::dracula)
        .Field("liora", &Level168::liora)
        .Field("lioraWithBat", &Level168::lioraWithBat)
        .Field("bat", &Level168::bat)
        .Field("dorvin", &Level168::dorvin)
        .Field("dorvinLastPos", &Level168::dorvinLastPos);
}
ENGINE_REGISTER_COMPONENT(Level168);

void Level168::Start() { engine::Forget(Opening(this), "Level168 opening"); }

engine::Task<> Level168::Opening(engine::Ref<Level168> self) {
    levels::Sfx(self->dorvinShocked);
    // Both callbacks are in place before the wait, so the bat can already be given during those 4
    // s.
    self->dracula->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Meet(other);
    });
    self->liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->ArmLiora(other);
    });
    auto wait = engine::Tweens::Value(0, kWaitSeconds, kWaitSeconds, [](float) {});
    wait.SetTarget(self.get());
    co_await wait;
    if (!self) co_return;
    engine::DOMoveX(self->dracula->transform(), -kWalk, kWalkSeconds).SetRelative().SetEase(engine::Ease::Linear);
}

void Level168::ArmLiora(engine::Collider2D* other) {
    if (over || !levels::Named(other, "bat")) return;
    levels::Show(bat, false);
    ExtensionMethods::ReplaceWith(liora->gameObject(), lioraWithBat);
    AudioManager::PlaySnap();
}

// Every test runs in turn: after a loss Dracula walks on and knocks over whoever else he meets.
void Level168::Meet(engine::Collider2D* other) {
    if (levels::Named(other, "dorvin")) {
        KnockOver(other->transform());
        lose_ = true;
    }
    // Once armed, this Liora has been replaced and is inactive, so she can no longer cause a loss.
    if (liora->gameObject()->activeSelf() && levels::Named(other, "liora")) {
        lose_ = true;
        KnockOver(other->transform());
    }
    if (levels::Named(other, "liora2")) {
        // With Dorvin left in the way, lose_ is already true when the armed Liora is met, so she
        // falls too instead of striking.
        if (lose_)
            KnockOver(other->transform());
        else
            Strike();
    }
    // Reports the loss once, even if a second person is knocked over later.
    if (!over && lose_) {
        over = true;
        Lose(1, nullptr);
    }
}

void Level168::KnockOver(engine::Transform* who) {
    engine::DORotate(who, {0, 0, 90}, 0.5f);
    levels::Sfx(crash);
}

void Level168::Strike() {
    over = true;
    engine::Transform* d = dracula->transform();
    // The walk must stop first, or its tween would go on moving Dracula against the jump.
    engine::Tweens::Kill(d);
    levels::Sfx(baseballBat);
    engine::DOJump(d, d->position() + engine::Vector3{kWalk, 0, 0}, 500, 1, 1).SetEase(engine::Ease::Linear);
    engine::DORotate(d, {0, 0, -150}, 1);
    ExtensionMethods::Play(disappearFly, 0.2f);
    Win(2, nullptr);
}

engine::Task<bool> Level168::GetHelp() { return Help(this); }

// Only does the player's dragging: Dorvin goes aside, then the bat flies to Liora, whose trigger
// calls ArmLiora. Dracula's walk settles the rest during the last wait.
engine::Task<bool> Level168::Help(engine::Ref<Level168> self) {
    engine::DOMove(self->dorvin->transform(), self->dorvinLastPos->transform()->position(), 0.5f);
    co_await engine::Delay(200);
    if (!self) co_return true;
    engine::DOMove(self->bat->transform(), self->liora->transform()->position(), 0.5f);
    co_await engine::Delay(6000);
    co_return true;
}

}  // namespace game
