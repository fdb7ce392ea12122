#pragma once
// The tricky clown: three cups hide fixed prizes, the clown shuffles them for just under three
// seconds, and each bought pick opens the cup standing at the picked place.
#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/TrickyClownCup.h"

namespace game {

class TrickyClown : public MiniGameCore {
public:
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    engine::Ref<engine::GameObject> rightHand, leftHand, rightHandPin, leftHandPin, openHandRight, openHandLeft;
    // cups[k] is the cup standing at place k, at every moment of a shuffle.
    std::vector<engine::Ref<TrickyClownCup>> cups;
    engine::Ref<engine::Animator> bodyAnimator;
    int moveCount = 6;
    std::vector<engine::Ref<engine::Button>> pickButtons;
    engine::Ref<engine::Button> continueButton;
    std::vector<engine::AudioClip> draggingSounds;
    engine::AudioClip SFX_TrickyClown_Open;
    float moveDuration = 0.5f;
    int pickedButtonCount = 0;

    void PickButtonAction(int buttonIdx);
    void ChangeCups(int x, int y);
    void Enable_Disalbe_PickButtons(bool state);
    void Enable_Disable_SkipButton(bool state);
    void EnableContinueButton();
    void Continue() { NextSceneEvent.Invoke(); }
    // The number of swaps the last shuffle made.
    int swaps() const { return swaps_; }

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<TrickyClown>& t);

private:
    engine::Routine Opening();
    engine::Routine Gamble();
    engine::Routine ShowPickButtons();
    void OpenCupAt(int place);
    std::array<engine::Vector3, 3> initialPositions{};
    int swaps_ = 0;
};

}  // namespace game
