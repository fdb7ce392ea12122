/*
 * Sets a timed drive against the player's swipe: Start sends the car off and hooks up the swipe
 * and the car's contacts. The end of the drive or a contact with the raised bump then settles the
 * level. The swipe and the help share one method that only raises the bump, so the win still waits
 * for the car to reach it.
 */
#include "game/levels/Level102/Level102.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kDrive = 1500;
constexpr float kDriveSeconds = 5;

}  // namespace

void Level102::Describe(engine::TypeBuilder<Level102>& t) {
    t.Base<LevelBase>()
        .Field("carHonk", &Level102::carHonk)
        .Field("manLaugh2", &Level102::manLaugh2)
        .Field("appear", &Level102::appear)
        .Field("crash", &Level102::crash)
        .Field("bump", &Level102::bump)
        .Field("bumpBig", &Level102::bumpBig)
        .Field("car", &Level102::car);
}
ENGINE_REGISTER_COMPONENT(Level102);

// The drive's completion loses; the crash kills the drive first, so its lose never comes.
void Level102::Start() {
    ExtensionMethods::Play(carHonk, 1.0f);
    ExtensionMethods::Play(manLaugh2, carHonk.length() + 1);
    engine::Transform* body = car->transform();
    const float parentScale = body->parent() ? body->parent()->lossyScale().x : 1;
    engine::Ref<Level102> self(this);
    // The tween counts in the parent's units, hence the division by its world scale: under a scale
    // of 0.5 the car moves 3000 local units, which is still 1500 in the world.
    engine::DOLocalMoveX(body, kDrive / parentScale, kDriveSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->Lose(1, nullptr);
        });
    bump->onSwiped.AddListener([self] {
        if (self) self->RaiseBump();
    });
    car->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Crash(other);
    });
}

void Level102::RaiseBump() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(bump), bumpBig);
    levels::Sfx(appear);
}

void Level102::Crash(engine::Collider2D* other) {
    if (!levels::Named(other, "bigBump")) return;
    levels::Sfx(crash);
    engine::Transform* body = car->transform();
    // Kill goes by target, so it has to come before the rocking tween on the same transform, or it
    // would stop that one too.
    engine::Tweens::Kill(body);
    engine::DORotate(body, {0, 0, -15}, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level102::GetHelp() {
    RaiseBump();
    co_return true;
}

}  // namespace game
