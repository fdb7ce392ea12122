#pragma once
// Kick the chest: up to five bought kicks; each makes the chest burst out a prize picked by
// weight (the 100 coins at most once a visit); the fifth opens the chest.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class KickTheChest : public MiniGameCore {
public:
    MiniGamesRewards::RewardWeightDictionary rewards;
    engine::Ref<engine::Animator> chestAnimator;
    engine::Ref<engine::Button> kickButton, skipButtom, continueButton;
    engine::AudioClip kickSound;
    MiniGamesRewards::Rewards reward = MiniGamesRewards::Rewards::None;
    engine::Event<> OnRewardGivenEvent;
    int rewardCount = 0;
    engine::Vector3 tempKickButtonScale{1, 1, 1};

    // The kick after its ad (or the debug switch).
    engine::Routine Gamble();
    MiniGamesRewards::Rewards SelectRandomReward();
    void PlayKickSound() { PlayAudioClip.Invoke(kickSound); }
    void OnRewardGiven();
    void Continue() { NextSceneEvent.Invoke(); }

    void Start() override;
    static void Describe(engine::TypeBuilder<KickTheChest>& t);

private:
    engine::Sequence kickButtonBounceSequence;
};

}  // namespace game
