#pragma once
// The spin wheel: eight sectors of 45 degrees; a bought spin picks a sector by weight and turns
// the wheel several times until that sector rests under the pointer, then pays its prize.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/SpinLights.h"

namespace game {

class WheelPanel : public MiniGameCore {
public:
    MiniGamesRewards::RewardWeightDictionary rewards;
    engine::AudioClip spinAudio;
    engine::Ref<engine::Transform> wheel;
    int turns = 5;
    float dur = 3;
    engine::Ease ease = engine::Ease::InQuint;
    float overShoot = 1;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Transform> bonusField;
    engine::Ref<SpinLights> spinLights;
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    engine::Event<> OnRewardGivenEvent;

    // Picks a sector by weight and spins to it; Spin(idx) spins to sector idx.
    void Spin();
    void Spin(int idx);
    // The button's endless squash-and-jump, 4 s a round.
    engine::Sequence BounceButton(engine::Transform* buttonTransform);

    void Start() override;
    static void Describe(engine::TypeBuilder<WheelPanel>& t);

private:
    void OnRewardGiven();
    void SetButtonsInteractable(bool on);
    engine::Sequence playButtonBounceSequence;
};

}  // namespace game
