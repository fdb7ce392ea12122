#pragma once
// Shake the tree: each bought shake sways the tree, rustles the leaves and lets one hanging
// prize, picked by weight, fall; when it lands it is paid. The game ends when none hangs.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/ShakeTheTreeRewards.h"

namespace game {

class ShakeTheTree : public MiniGameCore {
public:
    engine::Event<> OnRewardGivenEvent;
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    std::vector<engine::Ref<engine::GameObject>> leaves;
    std::vector<engine::Ref<ShakeTheTreeRewards>> rewards;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::GameObject> referenceDistance;
    float shakeDuration = 0.5f;
    int shakeCount = 5;
    engine::Ref<engine::Button> shakeButton, continueButton;
    engine::AudioClip SFX_ShakeTheTree_Rustle;
    float shakeStepDuration = 0.05f;
    engine::Vector3 referenceDistanceVector;

    void Gamble();
    void OnRewardGiven();
    void Continue() { NextSceneEvent.Invoke(); }
    // The sway's targets from the body's place P: P + r, (P - 2r, P + 2r) x (shakeCount - 1), P - r, P.
    std::vector<engine::Vector3> SwayTargets(engine::Vector3 p) const;

    void Start() override;
    static void Describe(engine::TypeBuilder<ShakeTheTree>& t);

private:
    void DropOne();
    void SetShakeAndSkip(bool interactable);
    engine::Sequence shakeButtonBounceSequence;
};

}  // namespace game
