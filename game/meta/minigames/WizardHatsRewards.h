#pragma once
// The prize under one wizard hat: one picture per prize it can show.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class WizardHatsRewards : public engine::Behaviour {
public:
    MiniGamesRewards::Rewards reward = MiniGamesRewards::Rewards::None;
    engine::Ref<engine::GameObject> coin25, coin50, coin75, coin100, gem25, gem50, gem100;

    // Stores `reward` and shows exactly its picture (none for a prize without one).
    void SetReward(MiniGamesRewards::Rewards newReward);

    static void Describe(engine::TypeBuilder<WizardHatsRewards>& t);
};

}  // namespace game
