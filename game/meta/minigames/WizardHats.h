#pragma once
// Wizard hats: three hats, each bought with a rewarded ad; the picked hat rises, vanishes in a
// puff and shows a prize drawn from a table that grows with every hat opened before.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/WizardHatsRewards.h"

namespace game {

class WizardHats : public MiniGameCore {
public:
    std::vector<engine::Ref<engine::Transform>> hats;
    std::vector<engine::Ref<engine::Image>> shadows;
    std::vector<engine::Ref<engine::Button>> pickButtons;
    engine::Ref<engine::Button> continueButton;
    std::vector<engine::Ref<WizardHatsRewards>> rewards;
    engine::Ref<engine::Transform> hatFloatPoint;
    engine::Ref<engine::Transform> puff;
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    engine::AudioClip SFX_MagicHat_Disappear;
    int pickedReward = 0;

    // The prizes the pick number `picked` (hats opened before) draws from, uniformly.
    static std::vector<MiniGamesRewards::Rewards> PrizeTable(int picked);

    void PickButtonAction(int buttonIdx);

    void Start() override;
    static void Describe(engine::TypeBuilder<WizardHats>& t);

private:
    engine::Routine Opening();
    void OpenHat(int i);
    void Vanish(int i);
    void AfterPrize();
    void SetPickButtonsInteractable(bool on);
};

}  // namespace game
