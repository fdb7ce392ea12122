#pragma once
// One icon of the chest's prize burst: a bulb, a bundle of bulbs or a gem, scattered at random.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/CanvasPlace.h"

namespace game {

class KickTheChest;

class KickTheChestRewardObject : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bulb, gem, bulbbundle;
    engine::Ref<KickTheChest> kickTheChest;

    // Shown with the picture of the kick's prize, scattered around its place and turned.
    void SetReward();
    // Back to its place, hidden.
    void ResetState();

    void Start() override;
    static void Describe(engine::TypeBuilder<KickTheChestRewardObject>& t);

private:
    engine::Vector3 chiildInitPos;
    CanvasPlace initPos;
};

}  // namespace game
