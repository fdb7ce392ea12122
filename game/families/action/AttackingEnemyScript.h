#pragma once
// Attacking enemies: enemies walk toward the agent and a tap on one shoots it. Normal enemies
// fall to one hit, armoured ones to three; a trap enemy only falls through the lid into the
// hole, a shooter fires one bullet that can be shot down, and a bomb enemy only dies in the
// explosion of a shot barrel. Every enemy dead wins; an enemy or an enemy bullet touching the
// agent loses.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/action/ActionLevel.h"

namespace game {

class AttackingEnemyScript : public ActionLevel {
public:
    static constexpr int ArmorHits = 3;
    static constexpr float BulletFlight = 0.25f;
    static constexpr float ShooterDelay = 1.5f;
    static constexpr float EnemyBulletFlight = 3;
    static constexpr float TrapFallDelay = 0.5f;
    static constexpr float LidSlide = 200;

    engine::AudioClip bulletAudio, slideAudio;
    // Each an on-screen rectangle that a tap shoots. Armoured enemies have a child "bat",
    // shooters a child "gun"; bomb enemies also carry a TriggerEmitter; barrels an image and a
    // hidden child "exp" whose collider is a trigger.
    std::vector<engine::Ref<ButtonExtended>> normalEnemies, armorEnemies, trapEnemies, shooterEnemies, bombEnemies,
        barrels;
    engine::Ref<TriggerEmitter> agent;
    engine::Ref<TriggerEmitter> hole;
    engine::Ref<ButtonExtended> btn;
    engine::Ref<engine::RectTransform> lid;
    // Carries a ButtonExtended and a trigger collider.
    engine::Ref<engine::RectTransform> bulletPrefab;
    // Canvas units per second.
    float enemySpeed = 150;
    engine::Ref<engine::RectTransform> bulletPOs;

    int enemyCount() const { return enemyCount_; }
    int armorHits(size_t i) const { return i < armorEnemyBulletCounter.size() ? armorEnemyBulletCounter[i] : 0; }
    engine::Transform* trapOnLid() const { return trapEnemyOnLid.tryGet(); }

    void Start() override;
    static void Describe(engine::TypeBuilder<AttackingEnemyScript>& t);

private:
    // A walking (or standing) enemy: its walk, and whether it has died.
    struct Foe {
        engine::Ref<ButtonExtended> button;
        engine::Tween walk;
        bool dead = false;
    };

    void SetUpWalks();
    void SetUpTaps();
    void SetUpTriggers();
    engine::Tween WalkToAgent(engine::RectTransform* rect, float speed);
    void Shoot(engine::RectTransform* target, bool withSound, std::function<void()> onHit);
    void Shake(engine::RectTransform* rect, std::function<void()> then = nullptr);
    void Die(Foe& foe);
    void OnArmorHit(size_t index);
    void OnBarrelHit(const engine::Ref<ButtonExtended>& barrel);
    void ShooterFires(const Foe& shooter);
    void OnLidTap();
    void TrapFalls(engine::Ref<engine::Transform> trap);
    void CountDown();
    bool IsDeadEnemy(const engine::GameObject* go) const;
    void OnAgentContact(engine::Collider2D* other);

    std::vector<int> armorEnemyBulletCounter;
    engine::Ref<engine::Transform> trapEnemyOnLid;
    int enemyCount_ = 0;
    std::vector<Foe> normals_, armors_, shooters_, bombs_;
    std::vector<engine::Ref<engine::Transform>> fallenTraps_;
};

}  // namespace game
