#pragma once
// Shoot targets: enemies and cats walk toward the agent while a crosshair sweeps up and down.
// The shoot button fires the one bullet along the line to the crosshair, once per reloadDur.
// Plain enemies fall to one hit, water enemies to three, bomb enemies only to a shot barrel's
// explosion; water meeting the bucket slows the water enemies. Every enemy down wins; an
// enemy reaching the agent, or a cat shot, loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/action/ActionLevel.h"

namespace game {

class ShootTargetScript : public ActionLevel {
public:
    static constexpr float BulletSpeed = 1500;
    // How far beyond the crosshair a shot flies.
    static constexpr float ShotReach = 2000;
    static constexpr int WaterEnemyHits = 3;
    static constexpr float SlowWaterEnemySpeed = 50;

    engine::AudioClip waterAudio, bulletAudio;
    std::vector<engine::Ref<TriggerEmitter>> normalEnemies;
    // Each has a TriggerEmitter.
    std::vector<engine::Ref<engine::RectTransform>> waterEnemies;
    std::vector<engine::Ref<TriggerEmitter>> bombEnemies;
    // Each has a hidden child "exp", its explosion.
    std::vector<engine::Ref<TriggerEmitter>> barrels;
    std::vector<engine::Ref<TriggerEmitter>> cats;
    engine::Ref<engine::Button> shootBtn;
    engine::Ref<engine::RectTransform> target;
    float targetMaxY = -200;
    float targetSpeed = 1;
    engine::Ref<TriggerEmitter> agent;
    engine::Ref<engine::RectTransform> agentArm;
    engine::Ref<engine::RectTransform> bullet;
    engine::Ref<engine::Transform> bulletPosition;
    float reloadDur = 1;
    engine::Ref<TriggerEmitter> kova;
    engine::Ref<engine::GameObject> kovaOnZombie;
    engine::Ref<engine::GameObject> zombieDamlaFx;
    float enemySpeed = 150;
    float waterEnemySpeed = 150;

    int enemyCount() const { return enemyCount_; }
    int waterEnemyHits(size_t i) const { return i < waterEnemyBulletCounter_.size() ? waterEnemyBulletCounter_[i] : 0; }

    void Shoot();

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<ShootTargetScript>& t);

private:
    void StartSweeps();
    engine::Tween Walk(engine::RectTransform* rect);
    void Subscribe();
    void StopBullet();
    void Fall(engine::RectTransform* enemy, engine::Tween* walk);
    void TumbleAndDestroy(engine::RectTransform* rect, float destroyAfter);
    void OnWaterEnemyHit(size_t index);
    void OnBarrelHit(const engine::Ref<TriggerEmitter>& barrel);
    void OnCatHit(size_t index);
    void Lose();
    void OnBucketWet();

    engine::Ref<engine::RectTransform> agentRT_;
    std::vector<int> waterEnemyBulletCounter_;
    std::vector<engine::Tween> normalWalks_, bombWalks_, catWalks_;
    int enemyCount_ = 0;
    bool bucketWet_ = false;
};

}  // namespace game
