#pragma once
// Level 219: rock piles block the friends while single rocks keep falling from three drop
// points in turn. Each pile's button blows it up; a rock that reaches one of the friends loses
// the level, and with every pile gone the rocks vanish and the friends hop off: won.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/levels/Level219/Level219FallingRocks.h"
#include "game/levels/Level219/Level219ObstacleRocks.h"

namespace game {

class Level219 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::GameObject> charsWalkPoint, kenzo, vesna, liora;
    std::vector<engine::Ref<Level219FallingRocks>> fallingRocks;
    std::vector<engine::Ref<Level219ObstacleRocks>> obstacleRocks;
    engine::AudioClip lioraWuhuhu;
    std::vector<int> fallingRocksSortOrder{0, 2, 1};

    engine::Task<bool> GetHelp() override;
    // For the scene to bind: ends the level in a loss after `timer` seconds.
    void Fail(float timer);

    void Update() override;
    static void Describe(engine::TypeBuilder<Level219>& t);

private:
    void WinAndWalk();
    static engine::Task<bool> Help(engine::Ref<Level219> self);

    float timer_ = 0;
    size_t fallingIndex_ = 0;
    bool canfall_ = true;
    float direction_ = 1;
};

}  // namespace game
