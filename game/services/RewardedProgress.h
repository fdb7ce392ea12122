#pragma once
// The level-reward bar of the win screen: a count of first-time level wins up to
// maxLevelCount, kept in the preference "rewarded_bar_level_count". A full bar marks the
// data manager's ShouldGiveProgressBarReward; the home screen pays the reward. This is the
// least the win screen needs (the bar, its step and the finished flag); the bar's reward panel
// comes with the ads work.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RewardedProgress : public engine::Behaviour {
public:
    static constexpr std::string_view LevelCountKey = "rewarded_bar_level_count";

    // Editor-set.
    engine::Ref<engine::Text> levelEndText;
    engine::Ref<engine::Image> fillerBar;
    engine::Ref<engine::RectTransform> fillerHead;
    engine::Ref<engine::RectTransform> fillerFrame;
    engine::Ref<engine::GameObject> barPanel;
    engine::Ref<engine::Text> barHeadText;
    float levelCount = 0;
    float maxLevelCount = 20;

    // The bar has shown its step; the win screen waits for it.
    bool progressBarAnimationFinished = false;

    // Shows the bar, adds `value` (0 or 1) with an animation, stores the count, marks a full
    // bar's reward, then sets progressBarAnimationFinished.
    void IncreaseLevelCount(int value);
    void DisableBar();

    static void Describe(engine::TypeBuilder<RewardedProgress>& t);

private:
    engine::Routine Increase(int value);
    void ShowCount(float count);
    float HeadX(float count) const;
};

}  // namespace game
