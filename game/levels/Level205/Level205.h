#pragma once
// Level 205: Liora swings from her parachute while obstacles rise at her along three lanes;
// swipes move her a lane aside. After every six obstacles a patch of grass comes along a random
// lane: landing on it wins 1 s later, touching anything else loses 1 s later.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level205 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kObstaclesBeforeGrass = 6;
    static constexpr int kLaunchEveryMs = 3500;
    static constexpr float kRiseSeconds = 3;

    engine::AudioClip parasutle, move, yerineYerlesme;
    // Options 0 and 1 move Liora one lane up or down the lane list.
    engine::Ref<SwipeableItem> si;
    engine::Ref<TriggerEmitter> liora;
    std::vector<engine::Ref<engine::Transform>> poses;
    // [0] and [1] the obstacles, [2] the grass.
    std::vector<engine::Ref<engine::Transform>> obstacles;
    engine::Ref<engine::Transform> startPos, targetPos;
    engine::Ref<engine::GameObject> lioraOnGrass;
    int lioraIndex = 1;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level205>& t);

    // Launches so far; the sequence stops launching once the level is decided.
    int launches() const { return launches_; }

private:
    void MoveTo(int lane);
    void Launch(engine::Transform* obstacle);
    void Contact(engine::Collider2D* other);
    // Stops the swing and the rising obstacles where they are; no tween of anything else.
    void StopMotion();
    static engine::Task<> Obstacles(engine::Ref<Level205> self);

    int launches_ = 0;
};

}  // namespace game
