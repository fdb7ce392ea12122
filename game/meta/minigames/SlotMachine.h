#pragma once
// The slot machine: each bought pull picks a prize by weight, sends the three reels toward the
// symbol of that prize, and pays what the pay line shows by a fixed table.
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/SlotMachineGroup.h"
#include "game/meta/minigames/SpinLights.h"

namespace game {

class SlotMachine : public MiniGameCore {
public:
    using Items = SlotMachineGroup::Items;

    engine::Sprite gemSprite, coalSprite, bulbSprite, bulbBundleSprite, vergrootglasSprite;
    int initialItemCountInslots = 8;
    float maximumSlotSpeed = 6;
    float accelerationDuration = 2;
    float finalTurnSpeed = 0.2f;
    engine::Event<> OnRewardGivenEvent;
    bool machinesGambling = false;
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    engine::Ref<engine::Button> pullButton;
    engine::Ref<SlotMachineGroup> leftSlotGroup, centerSlotGroup, rightSlotGroup;
    engine::Ref<engine::Animator> handleAnimator;
    engine::Ref<SpinLights> slotLights;
    MiniGamesRewards::Rewards targetReward = MiniGamesRewards::Rewards::Coin75;
    bool testMode = false;
    MiniGamesRewards::RewardWeightDictionary rewards;
    float handleAnimationTime = 0.5f;

    engine::Routine Gamble();
    void CheckResults();
    bool AreSlotsGambling() const;
    void OnRewardGiven();
    void Continue() { NextSceneEvent.Invoke(); }
    static Items GetItemTypeOfReward(MiniGamesRewards::Rewards reward);
    // The prize for three pay-line symbols; None when they win nothing.
    static MiniGamesRewards::Rewards PrizeOf(Items a, Items b, Items c);
    const engine::Sprite& SpriteOf(Items item) const;

    void Start() override;
    static void Describe(engine::TypeBuilder<SlotMachine>& t);

private:
    engine::Sequence playButtonBounceSequence;
};

}  // namespace game
