#pragma once
// Level 82: two launch buttons send the laughing father flying left or right; four steering
// buttons change his drift while he flies. He climbs and drifts a fixed step at every physics
// step; a tree loses, the target wins. Helped by a replay of a zigzag flight whose end the
// target contact decides.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level82 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip oldmanLaugh, move;
    // Launch to the left or to the right.
    engine::Ref<ButtonExtended> left, right;
    engine::Ref<engine::GameObject> father;
    // The flying father, hidden at first.
    engine::Ref<TriggerEmitter> fatherFly;
    // The two ending in Left steer left, the two ending in Right steer right.
    engine::Ref<ButtonExtended> leftFlyLeft, leftFlyRight, rightFlyLeft, rightFlyRight;
    // 0 facing left, 1 facing right.
    std::vector<engine::Ref<engine::GameObject>> fatherFlys;
    // Added to the flyer's world position at every physics step.
    engine::Vector3 speed;

    static constexpr float Drift = 4.5f;
    static constexpr float Climb = 3;
    static constexpr float HelpDrift = 3;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level82>& t);

    bool isDone() const { return done_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level82> self);
    void Face(bool toRight);
    void Launch();
    void Steer(bool toRight, bool launch);

    bool done_ = false;
};

}  // namespace game
