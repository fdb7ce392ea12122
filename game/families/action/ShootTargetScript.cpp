/*
 * Start sends plain enemies, bomb enemies and cats off on tweens, while Update moves the water
 * enemies by hand each frame; Lose therefore needs both the tween kill and the over flag to halt
 * everyone. Trigger listeners recognise what they touched by a part of its name and pass it on to
 * the hit methods. Enemies shot down or blown up all end in Fall, the one place that lowers
 * enemyCount_ and can win. The walk lists run parallel to the enemy lists, so one index serves
 * both. A single bullet object is reused for all shots.
 */
#include "game/families/action/ShootTargetScript.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;
using levels::Show;

bool Named(const engine::Collider2D* other, const char* part) {
    return other && other->gameObject()->name().find(part) != std::string::npos;
}

// Answers null for an empty list slot, which Walk and Fall both accept.
engine::RectTransform* TargetRectOf(const engine::Ref<TriggerEmitter>& e) { return e ? e->gameObject()->rectTransform() : nullptr; }

}  // namespace

void ShootTargetScript::Describe(engine::TypeBuilder<ShootTargetScript>& t) {
    t.Base<ActionLevel>()
        .Field("waterAudio", &ShootTargetScript::waterAudio)
        .Field("bulletAudio", &ShootTargetScript::bulletAudio)
        .Field("normalEnemies", &ShootTargetScript::normalEnemies)
        .Field("waterEnemies", &ShootTargetScript::waterEnemies)
        .Field("bombEnemies", &ShootTargetScript::bombEnemies)
        .Field("barrels", &ShootTargetScript::barrels)
        .Field("cats", &ShootTargetScript::cats)
        .Field("shootBtn", &ShootTargetScript::shootBtn)
        .Field("target", &ShootTargetScript::target)
        .Field("targetMaxY", &ShootTargetScript::targetMaxY)
        .Field("targetSpeed", &ShootTargetScript::targetSpeed)
        .Field("agent", &ShootTargetScript::agent)
        .Field("agentArm", &ShootTargetScript::agentArm)
        .Field("bullet", &ShootTargetScript::bullet)
        .Field("bulletPosition", &ShootTargetScript::bulletPosition)
        .Field("reloadDur", &ShootTargetScript::reloadDur)
        .Field("kova", &ShootTargetScript::kova)
        .Field("kovaOnZombie", &ShootTargetScript::kovaOnZombie)
        .Field("zombieDamlaFx", &ShootTargetScript::zombieDamlaFx)
        .Field("enemySpeed", &ShootTargetScript::enemySpeed)
        .Field("waterEnemySpeed", &ShootTargetScript::waterEnemySpeed)
        .Method("Shoot", &ShootTargetScript::Shoot);
}
ENGINE_REGISTER_COMPONENT(ShootTargetScript);

void ShootTargetScript::Start() {
    enemyCount_ = static_cast<int>(normalEnemies.size() + waterEnemies.size() + bombEnemies.size());
    // Has to be set before the first Walk call, which reads the agent's position from it.
    agentRT_ = engine::Ref<engine::RectTransform>(agent->gameObject()->rectTransform());
    StartSweeps();
    for (const auto& e : normalEnemies) normalWalks_.push_back(Walk(TargetRectOf(e)));
    for (const auto& e : bombEnemies) bombWalks_.push_back(Walk(TargetRectOf(e)));
    for (const auto& c : cats) {
        engine::Tween walk = Walk(TargetRectOf(c));
        engine::Ref<TriggerEmitter> cat = c;
        // A cat that reaches the agent's place just disappears; it costs nothing and counts for
        // nothing.
        walk.OnComplete([cat] {
            if (cat) engine::Destroy(cat->gameObject());
        });
        catWalks_.push_back(walk);
    }
    waterEnemyBulletCounter_.assign(waterEnemies.size(), 0);
    Subscribe();
}

// Not the level's tweens: they go on after the end.
void ShootTargetScript::StartSweeps() {
    if (target)
        engine::DOAnchorPosY(target, targetMaxY, targetSpeed).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    // Arm and crosshair share duration, ease and loop type, so they swing in step. targetSpeed is
    // the seconds of one pass, not a speed: at 1, up and back takes 2 seconds.
    if (agentArm)
        engine::DOLocalRotate(agentArm, {0, 0, 115}, targetSpeed)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// The goal is the agent's position at the time of the call and is not followed afterwards. The
// tween is speed-based: 600 units at 150 take 4 seconds. An empty rect gives an empty tween, which
// still fills its slot in the walk list.
engine::Tween ShootTargetScript::Walk(engine::RectTransform* rect) {
    if (!rect) return {};
    return engine::DOAnchorPos(rect, agentRT_->anchoredPosition(), enemySpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(this);
}

void ShootTargetScript::Subscribe() {
    engine::Ref<ShootTargetScript> self(this);
    if (shootBtn) shootBtn->onClick.AddListener([self] {
        if (self) self->Shoot();
    });
    for (size_t i = 0; i < normalEnemies.size(); ++i)
        if (normalEnemies[i]) normalEnemies[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            // A playing walk stands for a living enemy. Fall kills the walk but the body remains
            // for another second, so without this test a second hit would lower the count twice.
            if (!self || !Named(other, "bullet") || !self->normalWalks_[i].IsPlaying()) return;
            self->StopBullet();
            self->Fall(TargetRectOf(self->normalEnemies[i]), &self->normalWalks_[i]);
        });
    for (size_t i = 0; i < waterEnemies.size(); ++i)
        if (auto* emitter = waterEnemies[i] ? waterEnemies[i]->GetComponent<TriggerEmitter>() : nullptr)
            emitter->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
                if (self && Named(other, "bullet")) self->OnWaterEnemyHit(i);
            });
    for (size_t i = 0; i < bombEnemies.size(); ++i)
        if (bombEnemies[i]) bombEnemies[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            // The contact is with a barrel's explosion, not the bullet, so there is no bullet to
            // stop here.
            if (self && Named(other, "exp") && self->bombWalks_[i].IsPlaying())
                self->Fall(TargetRectOf(self->bombEnemies[i]), &self->bombWalks_[i]);
        });
    for (const auto& barrel : barrels)
        if (barrel) barrel->OnTriggerEnter2d.AddListener([self, barrel](engine::Collider2D* other) {
            if (self && Named(other, "bullet")) self->OnBarrelHit(barrel);
        });
    for (size_t i = 0; i < cats.size(); ++i)
        if (cats[i]) cats[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self && !self->over && Named(other, "bullet")) self->OnCatHit(i);
        });
    if (agent) agent->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && !self->over && Named(other, "enemy")) self->Lose();
    });
    if (kova) kova->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && Named(other, "Water")) self->OnBucketWet();
    });
}

// The button's interactable flag doubles as the reload lock: it is cleared here and set again
// after reloadDur, whether or not the shot hit. Direct calls to this method respect it too.
void ShootTargetScript::Shoot() {
    if (!shootBtn || !shootBtn->interactable || !bullet || !bulletPosition || !target) return;
    shootBtn->interactable = false;
    Sfx(bulletAudio);
    engine::Vector3 from = bulletPosition->position();
    engine::Vector3 aim = target->position();
    engine::Vector3 axis = aim - from;
    float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    // Only x and y count for the direction. A crosshair exactly on the muzzle has no direction, so
    // the shot goes right instead of dividing by zero.
    engine::Vector3 dir = length > 0 ? engine::Vector3{axis.x / length, axis.y / length, 0} : engine::Vector3{1, 0, 0};
    engine::Tweens::Kill(bullet.get());
    bullet->setPosition(from);
    bullet->gameObject()->SetActive(true);
    bullet->setRotation(engine::Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg));
    // From (0, 0) with the crosshair at (300, 400), the length is 500, the direction (0.6, 0.8)
    // and the end (1500, 2000). The reload timer may hide the bullet earlier: in 1 second at 1500
    // it covers 1500 of those 2500 units.
    engine::Vector3 end = aim + dir * ShotReach;
    // The bullet is its own tween id, so StopBullet ends just this flight and Lose, which kills by
    // script, leaves it alone.
    engine::DOMove(bullet, end, BulletSpeed).SetSpeedBased().SetEase(engine::Ease::Linear).SetId(bullet.get());
    engine::Ref<ShootTargetScript> self(this);
    ExtensionMethods::WaitAndDo(self, reloadDur, [self] {
        if (!self) return;
        self->StopBullet();
        if (self->shootBtn) self->shootBtn->interactable = true;
    });
}

void ShootTargetScript::StopBullet() {
    if (!bullet) return;
    engine::Tweens::Kill(bullet.get());
    bullet->gameObject()->SetActive(false);
}

// Water enemies pass no walk, as they have no tween to kill. An enemy already gone is not counted.
void ShootTargetScript::Fall(engine::RectTransform* enemy, engine::Tween* walk) {
    if (walk) walk->Kill();
    if (!enemy) return;
    TumbleAndDestroy(enemy, 1);
    if (--enemyCount_ == 0) Win(2, nullptr);
}

// The hop and the turn last 0.5 seconds, so destroyAfter should not be shorter or the body
// vanishes in mid-fall.
void ShootTargetScript::TumbleAndDestroy(engine::RectTransform* rect, float destroyAfter) {
    engine::Vector2 at = rect->anchoredPosition();
    engine::Ref<engine::RectTransform> ref(rect);
    TweenHelpers::JumpAnchorPos2(ref, {at.x, at.y - 100}, 100, 0.5f);
    engine::DORotate(rect, {0, 0, -90}, 0.5f);
    engine::Destroy(rect->gameObject(), destroyAfter);
}

void ShootTargetScript::OnWaterEnemyHit(size_t index) {
    engine::RectTransform* enemy = waterEnemies[index].tryGet();
    // An upright enemy counts as standing. The tumble turns it away from identity, so later
    // bullets pass through a falling one; anything else that rotates a water enemy would make it
    // immune.
    if (!enemy || !(enemy->rotation() == engine::Quaternion::identity())) return;
    StopBullet();
    int hits = ++waterEnemyBulletCounter_[index];
    // Hits 1 and 2 only shake the enemy; hit 3 brings it down.
    if (hits < WaterEnemyHits) {
        engine::DOShakeAnchorPos(enemy, 0.1f, 15.0f, 10, 90, false, true);
        return;
    }
    Fall(enemy, nullptr);
}

// Showing "exp" brings the explosion into play for the bomb enemies' listeners. The barrel object
// has to stay active, since the explosion is its child; only its image is hidden.
void ShootTargetScript::OnBarrelHit(const engine::Ref<TriggerEmitter>& barrel) {
    StopBullet();
    if (engine::Transform* exp = barrel->transform()->Find("exp")) exp->gameObject()->SetActive(true);
    if (auto* image = barrel->GetComponent<engine::Image>()) image->setEnabled(false);
    barrel->setEnabled(false);
}

// The cat's walk is killed first so that it does not fight the tumble over the position. The turn
// is not tagged with this script, so it goes on after Lose.
void ShootTargetScript::OnCatHit(size_t index) {
    StopBullet();
    catWalks_[index].Kill();
    if (engine::RectTransform* cat = TargetRectOf(cats[index])) TumbleAndDestroy(cat, 1.3f);
    Lose();
}

void ShootTargetScript::Lose() {
    over = true;
    engine::Tweens::Kill(this);
    Res();
}

void ShootTargetScript::OnBucketWet() {
    // The bucket may meet several water colliders; only the first starts the sequence.
    if (bucketWet_) return;
    bucketWet_ = true;
    Sfx(waterAudio);
    Show(engine::Ref<engine::GameObject>(kova->gameObject()), false);
    Show(kovaOnZombie, true);
    engine::Ref<ShootTargetScript> self(this);
    ExtensionMethods::WaitAndDo(self, 0.5f, [self] {
        if (!self) return;
        Show(self->kovaOnZombie, false);
        Show(self->zombieDamlaFx, true);
        // Update reads this speed each frame, so the change takes hold in mid-walk: 600 units take
        // 12 seconds at 50 instead of 4 at 150.
        self->waterEnemySpeed = SlowWaterEnemySpeed;
    });
}

void ShootTargetScript::Update() {
    if (over || !agentRT_) return;
    engine::Vector2 goal = agentRT_->anchoredPosition();
    for (size_t i = 0; i < waterEnemies.size(); ++i) {
        engine::RectTransform* enemy = waterEnemies[i].tryGet();
        // A water enemy with its third hit is tumbling until it is destroyed; moving it here would
        // overwrite the fall.
        if (!enemy || waterEnemyBulletCounter_[i] >= WaterEnemyHits) continue;
        engine::Vector2 at = enemy->anchoredPosition();
        if ((goal - at).magnitude() <= 0.00001f) continue;
        enemy->setAnchoredPosition(engine::Vector2::MoveTowards(at, goal, waterEnemySpeed * engine::Time::deltaTime()));
    }
}

}  // namespace game
