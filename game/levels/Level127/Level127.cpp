/*
 * Runs a race between the spider's flight and a contact on the way. Start sends the spider along x
 * to the wall, and whichever comes first settles the level: the end of the flight calls Fall, a
 * contact with "bulk" calls Catch. Each outcome shuts out the other, because Catch stops the
 * flight tween and Fall sets lose, which Catch tests.
 */
#include "game/levels/Level127/Level127.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level127::Describe(engine::TypeBuilder<Level127>& t) {
    t.Base<LevelBase>()
        .Field("lokiLaugh", &Level127::lokiLaugh)
        .Field("elektrik", &Level127::elektrik)
        .Field("move", &Level127::move)
        .Field("disappear2", &Level127::disappear2)
        .Field("bounce", &Level127::bounce)
        .Field("spider", &Level127::spider)
        .Field("wall", &Level127::wall)
        .Field("bulkSpider", &Level127::bulkSpider)
        .Field("bulk", &Level127::bulk);
}
ENGINE_REGISTER_COMPONENT(Level127);

void Level127::Start() {
    levels::Sfx(lokiLaugh);
    levels::Sfx(elektrik);
    ExtensionMethods::Play(move, 0.2f);
    engine::Transform* t = spider->transform();
    // DOLocalMoveX works in the parent's space, so the wall's world position is converted first.
    // Without a parent, local and world coordinates are the same.
    const engine::Vector3 wallLocal =
        t->parent() ? t->parent()->InverseTransformPoint(wall->position()) : wall->position();
    engine::Ref<Level127> self(this);
    engine::DOLocalMoveX(t, wallLocal.x, kFlightSeconds).SetEase(engine::Ease::InSine).OnComplete([self] {
        if (self) self->Fall();
    });
    spider->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Catch(other);
    });
    bulk->onPress.AddListener([self] {
        if (self) engine::Forget(Jump(self), "Level127 jump");
    });
}

void Level127::Fall() {
    lose = true;
    ExtensionMethods::Play(disappear2, 0.8f);
    engine::DOMove(spider->transform(), {0, -1500, 0}, 3).SetRelative().SetEase(engine::Ease::InCubic);
    Lose(0.3f, nullptr);
}

void Level127::Catch(engine::Collider2D* other) {
    // Once he is falling he may still brush against Bulk, and lose keeps that from counting as a
    // catch.
    if (lose || !levels::Named(other, "bulk")) return;
    engine::Tweens::Kill(spider->transform(), false);
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(levels::ObjectOf(spider), bulkSpider);
    Win(2, nullptr);
}

engine::Task<> Level127::Jump(engine::Ref<Level127> self) {
    // The button stays off for the whole jump: 1 s up plus 1 s down is the 2000 ms waited below. A
    // tap in mid-air would start a second tween from the wrong height.
    self->bulk->setEnabled(false);
    levels::Sfx(self->bounce);
    engine::DOMoveY(self->bulk->transform(), self->wall->position().y, 1).SetLoops(2, engine::LoopType::Yoyo);
    co_await engine::Delay(2000);
    if (!self) co_return;
    self->bulk->setEnabled(true);
    AudioManager::PlaySnap();
}

engine::Task<bool> Level127::GetHelp() {
    engine::Tweens::Kill(spider->transform(), false);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(spider), bulkSpider);
    Win(1, nullptr);
    return engine::FromResult(true);
}

}  // namespace game
