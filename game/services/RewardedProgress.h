#pragma once
// The level-reward bar of the win screen: a count of first-time level wins up to
// maxLevelCount, kept in the preference "rewarded_bar_level_count". A full bar marks the
// data manager's ShouldGiveProgressBarReward; the next button then takes the player home,
// where the reward popup pays it. A tap on the full bar opens the bar's own reward panel
// instead: 25 coins with its continue button, 75 after a rewarded ad. Whichever pays first
// clears the pending reward, so it is paid once.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RewardedProgress : public engine::Behaviour {
public:
    static constexpr std::string_view LevelCountKey = "rewarded_bar_level_count";
    static constexpr int ContinueCoins = 25;
    static constexpr int RewardedCoins = 75;
    static constexpr float PopSeconds = 0.5f;

    // Editor-set.
    engine::Ref<engine::Text> levelEndText;
    engine::Ref<engine::Image> fillerBar;
    engine::Ref<engine::RectTransform> fillerHead;
    engine::Ref<engine::RectTransform> fillerFrame;
    engine::Ref<engine::GameObject> barPanel;
    engine::Ref<engine::Text> barHeadText;
    float levelCount = 0;
    float maxLevelCount = 20;
    engine::Ref<engine::RectTransform> rewardPanel;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> rewardedButtonText, continueButtonText;
    engine::Ref<engine::GameObject> confetti;
    engine::AudioClip hint;
    // The full bar's tap target; it opens the reward panel.
    engine::Ref<engine::Button> barButton;

    // The bar has shown its step; the win screen waits for it.
    bool progressBarAnimationFinished = false;

    // Shows the bar, adds `value` (0 or 1) with an animation, stores the count, marks a full
    // bar's reward, then sets progressBarAnimationFinished.
    void IncreaseLevelCount(int value);
    void DisableBar();

    // Opens the reward panel while the bar's reward is pending.
    void OpenRewardPanel();
    void OnRewardedAdButtonPress();
    void OnContinueButtonPress();
    void CloseRewardPanel();
    bool IsRewardPanelOpen() const;

    static void Describe(engine::TypeBuilder<RewardedProgress>& t);

private:
    engine::Routine Increase(int value);
    void ShowCount(float count);
    float HeadX(float count) const;
    void OfferReward();
    void Pay(int coins, engine::Button* from);
    static bool RewardPending();
};

}  // namespace game
