#pragma once
// The level-reward popup of the home screen: a full level-reward bar pays 25 coins with the
// continue button, or 75 after a rewarded ad. The pending reward is stored, so it survives
// the end of the game; a button clears it only once its coins are on their way and saved.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class RewardPopUpController : public engine::Behaviour {
public:
    static constexpr int ContinueCoins = 25;
    static constexpr int RewardedCoins = 75;
    static constexpr float PopSeconds = 0.5f;

    // --- scene ---
    engine::Ref<engine::RectTransform> rewardPanel;  // animator states "PopUp" and "PopDown" when it has one
    engine::Ref<engine::Text> rewardContinueText;
    engine::Ref<engine::Text> rewardMakeItText;
    engine::AudioClip lioraWuhuhu;
    engine::AudioClip win;
    engine::Ref<engine::GameObject> confetti;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> continueButton;

    void GiveReward();
    void OnRewardedAdButtonPress();
    void OnContinueButtonPress();
    void CloseRewardPanel();

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<RewardPopUpController>& t);

private:
    void Pay(int coins, engine::Button* from);
    void PlayPanel(const char* state, bool show);
};

}  // namespace game
