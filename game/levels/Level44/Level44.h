#pragma once
// Level 44: a sea battle. The player's ship fires along its lane every 3 s on its own; swipes
// move it between three lanes. The enemy ship fires back every 2 s along its lane; sinking it
// brings the next one, three in all. Sinking the third wins; one enemy hit loses. The help
// opens the win scene.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level44 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kLaneX = -452, kLaneGap = 300, kMyBulletEndX = 600, kEnemyBulletEndX = -600,
                           kEnemyX = 360;

    engine::AudioClip disappear2;
    // The player's lane: -1, 0 or 1.
    int shipPos = 0;
    engine::Ref<AnimatingText> text1;
    float bulletSpeed = 150;
    float bulletSpeedMe = 150;
    // The player's ship; a SwipeableItem with an up and a down option sits beside it.
    engine::Ref<TriggerEmitter> shipL;
    engine::Ref<engine::Transform> bulletPosMe;
    float shootRateMe = 3;
    float shootRate = 2;
    engine::Ref<TriggerEmitter> shipR1;
    engine::Ref<engine::Transform> bulletPos1;
    engine::Ref<TriggerEmitter> shipR2;
    engine::Ref<engine::Transform> bulletPos2;
    engine::Ref<TriggerEmitter> shipR3;
    engine::Ref<engine::Transform> bulletPos3;
    // Templates, copied for every bullet and every flash.
    engine::Ref<engine::RectTransform> bulletPrefab, expPrefab;
    // The bullets' parent.
    engine::Ref<engine::Transform> bg;
    bool shipR1Lost = false, shipR2Lost = false, shipR3Lost = false;
    engine::Ref<engine::Transform> seaLeftPart, seaRightPart, seaParent;
    float seaAnimationSpeed = 300;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level44>& t);

private:
    struct Enemy {
        engine::Ref<TriggerEmitter>* ship;
        engine::Ref<engine::Transform>* muzzle;
        bool* lost;
    };
    std::array<Enemy, 3> Enemies();
    static engine::Task<> Opening(engine::Ref<Level44> self);
    static engine::Task<> PlayerFires(engine::Ref<Level44> self);
    static engine::Task<> EnemyFires(engine::Ref<Level44> self, int k);
    void Subscribe();
    void Move(int step);
    engine::GameObject* Shoot(const char* name, engine::Transform* muzzle, float endX, float speed);
    void Flash(engine::Vector3 at);
    void Pop(engine::Collider2D* bullet);
    void Sink(engine::Transform* ship);
    void PlayerHit(engine::Collider2D* other);
    void EnemyHit(int k, engine::Collider2D* other);
};

}  // namespace game
