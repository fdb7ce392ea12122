#pragma once
// Binds the lucky ball's events, and the sounds of its pegs and slots, to the game when the
// screen is created.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/LuckyBall.h"
#include "game/meta/minigames/LuckyBallObstacle.h"
#include "game/meta/minigames/LuckyBallReward.h"

namespace game {

class MyLuckyBall : public engine::Behaviour {
public:
    engine::Ref<LuckyBall> luckyBall;
    std::vector<engine::Ref<LuckyBallObstacle>> obstacles;
    std::vector<engine::Ref<LuckyBallReward>> rewards;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MyLuckyBall>& t);
};

}  // namespace game
