#pragma once
// Level 135: Dorvin walks to the rope for 10 s while two small minions and a big one walk at
// him. A tap on Vesna fires a homing bullet at the first small minion still standing (it bounces
// off the big one); the box's lid swiped brings out the cannon, whose homing ball topples the
// big minion. Dorvin at the rope wins; a minion touching him first loses.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level135 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kWalkSeconds = 10;
    static constexpr float kBulletSpeed = 1000;
    static constexpr float kCannonBallSpeed = 2000;

    engine::AudioClip disappearBlip, tabanca, crash, kasaAcilma, topPatlama;
    engine::Ref<TriggerEmitter> dorvin;
    engine::Ref<engine::Transform> rope;
    // 0 and 1 the small minions ("minion"), 2 the big one ("minionBig"); 1 and 2 start hidden.
    std::vector<engine::Ref<engine::Transform>> minions;
    float minionSpeed = 150;
    engine::Ref<ButtonExtended> vesna;
    // Hidden template: trigger circle, kinematic body, its own emitter.
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<SwipeableItem> cannonLid;
    engine::Ref<engine::GameObject> cannon;
    engine::Ref<TriggerEmitter> cannonBall;
    engine::Ref<engine::Animator> explosionFX;

    // The homing bullet in flight; none once it is destroyed or has bounced off.
    engine::Ref<engine::GameObject> b;
    // The cannon ball has felled the big minion.
    bool done = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level135>& t);

private:
    static bool Standing(const engine::Ref<engine::Transform>& minion);
    void Walk(float dt);
    void Home(float dt);
    void Shoot();
    void BulletAt(engine::Ref<engine::GameObject> shot, engine::Collider2D* other);
    void Bounce(engine::GameObject* shot);
    void CaughtBy(engine::Collider2D* other);
    void CannonBallAt(engine::Collider2D* other);
    void SlideCannonOut();
    void Fire();
    static engine::Task<> RevealMinions(engine::Ref<Level135> self);
    static engine::Task<> Swiped(engine::Ref<Level135> self);
    static engine::Task<> ShootWhileStanding(engine::Ref<Level135> self, int minion);
    static engine::Task<bool> Help(engine::Ref<Level135> self);
};

}  // namespace game
