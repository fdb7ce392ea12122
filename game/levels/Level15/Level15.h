#pragma once
// Level 15 (the cat's scene "Level16"): a room two screens wide, slid between by two arrows.
// On the second screen Liora drags the man off the key and taps it into the bar; back on the
// first she drags it onto the lock ("trig"): the door opens, the cat walks out and jumps into
// her arms, the cat pet is unlocked and the level is won. Cannot be lost; helped one step per
// call, each call unlocking the cat first.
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
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level15 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip bounce, kilitAudio, blip, miyav;
    engine::Ref<ButtonExtended> key;
    // Carries a DraggableItem beside it.
    engine::Ref<TriggerEmitter> keyDraggable;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg;
    // The background's anchored x on the first screen; on the second it is 0.
    float bgX = 969;
    engine::Ref<AnimatingText> text1, text2;
    bool isShown = false;
    engine::Ref<engine::GameObject> door1, door2, door3;
    engine::Ref<engine::RectTransform> cat, cat2;
    engine::Ref<engine::GameObject> catFace1, catFace2;
    engine::Ref<engine::RectTransform> catTarget;
    engine::Ref<engine::GameObject> liora, liora2;
    engine::Ref<DraggableItem> guy;

    static constexpr int CatPauseMs = 1000;
    static constexpr int KeyPauseMs = 1000;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level15>& t);

    bool isKeyTaken() const { return isKeyTaken_; }
    bool isKeyUsed() const { return isKeyUsed_; }
    bool isOpeningOver() const { return openingOver_; }
    // The background is sliding between the screens.
    bool isSliding() const { return sliding_; }

private:
    static engine::Task<> Opening(engine::Ref<Level15> self);
    static engine::Task<> GoRight(engine::Ref<Level15> self, bool fromHelp);
    static engine::Task<> GoLeft(engine::Ref<Level15> self, bool fromHelp);
    static engine::Task<> Rescue(engine::Ref<Level15> self);
    static engine::Task<bool> Help(engine::Ref<Level15> self);
    static engine::Task<> WaitForTheSlide(engine::Ref<Level15> self);
    void Subscribe();
    void TakeKey();
    void OnKeyContact(engine::Collider2D* other);

    bool isKeyTaken_ = false;
    bool isKeyUsed_ = false;
    bool openingOver_ = false;
    bool sliding_ = false;
};

}  // namespace game
