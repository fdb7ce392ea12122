#pragma once
// Level 145: six minions walk at Vesna, each at its own pace; a tap on her fires a homing shot at
// the first one within range. A small minion vanishes at one hit; the big one loses its helmet
// at the first and vanishes at the second, which wins. The gun holds two shots; cartridges
// dragged onto it reload it. A minion reaching Vesna loses.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level145 : public LevelBase, public IHelpableLevel {
public:
    static constexpr std::array<float, 6> kWalkFactors{4, 5, 8, 10, 13, 18};
    static constexpr float kBulletSpeed = 1000;
    static constexpr int kBig = 5;

    engine::AudioClip tabanca, disapperBlip, pickup, belirme, disapper2;
    // Her object also carries a trigger emitter.
    engine::Ref<ButtonExtended> vesna;
    engine::Ref<TriggerEmitter> gun;
    // Hidden template, with its own emitter.
    engine::Ref<engine::GameObject> bullet;
    // 0..4 the small minions ("minion"), 5 the big one ("minionBig").
    std::vector<engine::Ref<engine::Transform>> minions;
    // A minion is in range once its x is left of this one's.
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::GameObject> headWithHelmet, helmetPieces;
    // The cartridges (objects named "button").
    std::vector<engine::Ref<DraggableItem>> extraBullets;

    float minionSpeedMultiplier = 1.5f;
    int bulletCnt = 2;
    engine::Ref<engine::GameObject> b;
    engine::Ref<engine::Transform> target;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level145>& t);

private:
    void Reload(engine::Collider2D* other);
    void Shoot();
    engine::Transform* FirstInRange() const;
    engine::GameObject* CopyOfBullet();
    void BulletAt(engine::Ref<engine::GameObject> shot, engine::Collider2D* other);
    void BreakHelmet();
    void Caught(engine::Collider2D* other);
    static engine::Task<> HelpShot(engine::Ref<Level145> self, engine::Ref<engine::Transform> minion);
    static engine::Task<bool> Help(engine::Ref<Level145> self);
};

}  // namespace game
