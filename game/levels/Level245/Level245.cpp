/*
 * A looping run carries the burning man back and forth until one of two triggers stops it. A
 * tagged object reaching a spot is exchanged for that spot's own rock, and the man's entry into a
 * rock trigger decides the level: the first makes him and the girl fall and loses, the second
 * sends him into the water and wins. CustomTag1 is accepted at the spots and CustomTag2 at the
 * rock triggers, which keeps the two kinds of visitor apart. Both endings kill _manRun before they
 * turn him.
 */
#include "game/levels/Level245/Level245.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level245::Describe(engine::TypeBuilder<Level245>& t) {
    t.Base<LevelBase>()
        .Field("onFire", &Level245::onFire)
        .Field("waterSplashDive", &Level245::waterSplashDive)
        .Field("fall", &Level245::fall)
        .Field("_manOnFire", &Level245::_manOnFire)
        .Field("_girl", &Level245::_girl)
        .Field("_t1", &Level245::_t1)
        .Field("_t2", &Level245::_t2)
        .Field("_falltarget", &Level245::_falltarget)
        .Field("_rock1", &Level245::_rock1)
        .Field("_rock2", &Level245::_rock2)
        .Field("_girlFire", &Level245::_girlFire)
        .Field("_manInWater", &Level245::_manInWater)
        .Field("_mainRock", &Level245::_mainRock)
        .Field("_rockPos1", &Level245::_rockPos1)
        .Field("_rockPos2", &Level245::_rockPos2)
        .Field("_rockTrigger1", &Level245::_rockTrigger1)
        .Field("_rockTrigger2", &Level245::_rockTrigger2);
}
ENGINE_REGISTER_COMPONENT(Level245);

void Level245::Start() {
    engine::Ref<Level245> self(this);
    if (auto* audio = AudioManager::instance()) audio->Play(onFire, true, true);
    engine::Transform* man = _manOnFire->transform();
    _manRun = engine::Tweens::Sequence();
    // One pass takes 2.02 s: a second to _t2, a quick scale to 0.75, a second to _t1, and a quick
    // change of the x scale to -0.75, which mirrors him. Restart begins each pass from where the
    // first began, so the run joins up smoothly when he starts at _t1 with that mirrored scale.
    _manRun.Append(engine::DOLocalMove(man, _t2->transform()->localPosition(), 1))
        .Append(engine::DOScale(man, 0.75f, 0.01f))
        .Append(engine::DOLocalMove(man, _t1->transform()->localPosition(), 1))
        .Append(engine::DOScaleX(man, -0.75f, 0.01f))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(man);
    _rockPos1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSpot(other, self->_rock1);
    });
    _rockPos2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSpot(other, self->_rock2);
    });
    _rockTrigger1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->TripTowardsTheGirl(other);
    });
    _rockTrigger2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->TripIntoTheWater(other);
    });
}

void Level245::OnSpot(const engine::Collider2D* other, const engine::Ref<engine::GameObject>& rock) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), rock);
}

void Level245::TripTowardsTheGirl(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    // The loop would otherwise go on moving him while he falls over.
    _manRun.Kill();
    engine::DOLocalRotate(_manOnFire->transform(), {0, 0, -60}, 0.5f);
    levels::Show(_girlFire, true);
    engine::DOLocalRotate(_girl->transform(), {0, 0, -70}, 0.5f);
    levels::Sfx(fall);
    // Called as the half-second falls begin, not after them.
    Lose(nullptr);
}

void Level245::TripIntoTheWater(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    _manRun.Kill();
    engine::Ref<Level245> self(this);
    engine::Transform* man = _manOnFire->transform();
    engine::Sequence dive = engine::Tweens::Sequence();
    // Join runs the move beside the turn, so the dive lasts one second and not two; the callback
    // follows when both are done.
    dive.Append(engine::DOLocalRotate(man, {0, 0, 100}, 1))
        .Join(engine::DOLocalMove(man, _falltarget->transform()->localPosition(), 1))
        .OnComplete([self] {
            if (!self) return;
            ExtensionMethods::Stop(self->onFire);
            levels::Sfx(self->waterSplashDive);
            ExtensionMethods::ReplaceWith(self->_manOnFire, self->_manInWater);
            self->Win(0.5f, nullptr);
        });
}

engine::Task<bool> Level245::GetHelp() {
    ExtensionMethods::Stop(onFire);
    engine::DOLocalMove(_mainRock->transform(), _rock1->transform()->localPosition(), 0.5f);
    // The result is ready at once, while the rock's half-second slide has just begun.
    return engine::FromResult(true);
}

}  // namespace game
