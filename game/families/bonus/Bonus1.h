#pragma once
// The cat, the cook and the knife: turning off the gas draws the cook away for 2 s; a knife
// knocked down meanwhile makes him angry enough to leave the kitchen to the cat.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Bonus1 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip miyavlama, valve, manHmm, yerlesme, fallSound, kizma;
    engine::Ref<engine::Transform> catTail;
    // At the start (0) and after the win (1).
    std::vector<engine::Ref<engine::Transform>> catHeads;
    engine::Ref<ButtonExtended> gasButton;
    engine::Ref<engine::GameObject> fire;
    // Cooking (0), distracted (1), angry (2).
    std::vector<engine::Ref<engine::GameObject>> chefs;
    engine::Ref<engine::GameObject> knife;
    // The loose knife; shown while the cook is distracted.
    engine::Ref<ButtonExtended> knife2;
    engine::Ref<engine::Transform> knife2Pos;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus1>& t);

    bool isKnifeThrown() const { return knifeThrown; }

private:
    void Gas();
    void CookBack();
    void CookLeaves();
    void ThrowKnife();

    bool knifeThrown = false;
};

}  // namespace game
