#pragma once
// The chest's prize burst, played by the animator beside it: its clip picks the prize and
// dresses the icons (SetReward), then freezes and pays (AnimEndEvent).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/KickTheChestRewardObject.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class KickTheChest;

class KickTheChestRewardAnim : public engine::Behaviour {
public:
    std::vector<engine::Ref<KickTheChestRewardObject>> rewardObjects;
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    engine::Ref<KickTheChest> kickTheChest;

    void SetReward();
    void AnimEndEvent();
    void OnRewardGiven();

    void Start() override;
    static void Describe(engine::TypeBuilder<KickTheChestRewardAnim>& t);
};

}  // namespace game
