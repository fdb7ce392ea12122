#pragma once
// Level 24: a two-screen tomb. On the first visit to the right screen a mummy climbs out of its
// coffin; the torch from the left screen goes into the bar, is lit at the fire and burns the
// mummy. Cannot be lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level24 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip mumyano;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens: anchored x 0 shows the left one, -1000 the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> torch;
    // The unlit and the burning torch as bar items, each with a DraggableItem.
    engine::Ref<TriggerEmitter> torchDraggable, torchDraggable2;
    engine::Ref<engine::RectTransform> coffin, coffinTarget;
    engine::Ref<engine::RectTransform> coffinEyes, coffinEyesTarget;
    // The mummy carries a disabled animator that the burn switches on.
    engine::Ref<engine::RectTransform> mummy, mummyTarget;
    engine::Ref<engine::GameObject> fires;
    bool firstRight = true;
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level24>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level24> self);
    static engine::Task<> PanRight(engine::Ref<Level24> self, bool fromHelp);
    static engine::Task<> PanLeft(engine::Ref<Level24> self);
    static engine::Task<> MummyComesOut(engine::Ref<Level24> self);
    static engine::Task<bool> Help(engine::Ref<Level24> self);
    void Subscribe();
    void TakeTorch();
    void LightTorch();
    void OnUnlitTorchContact(engine::Collider2D* other);
    void OnBurningTorchContact(engine::Collider2D* other);
    void Burn();
};

}  // namespace game
