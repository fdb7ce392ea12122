#pragma once
// A prize hanging on the tree by a hinge; it falls when the joint lets go.
#include "engine/core/Behaviour.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class ShakeTheTreeRewards : public engine::Behaviour {
public:
    MiniGamesRewards::Rewards _reward = MiniGamesRewards::Rewards::None;
    float weight = 1;
    engine::Ref<engine::HingeJoint2D> hinge;
    engine::Ref<engine::CircleCollider2D> circleCollider;

    // The joint lets go and the prize falls under gravity, now able to touch the ground.
    void Fall();
    bool fallen() const { return fallen_; }

    void Start() override;
    static void Describe(engine::TypeBuilder<ShakeTheTreeRewards>& t);

private:
    bool fallen_ = false;
};

}  // namespace game
