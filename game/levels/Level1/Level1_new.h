#pragma once
// Level 1, new form: Liora stands worried at the door; the player drags the wizard Borrick
// onto her, he rushes to his kick point and kicks her out through the door. Cannot be lost.
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level1_new : public LevelBase, public IHelpableLevel {
public:
    // Seconds before the tutorial finger shows, and before its animation starts.
    static constexpr float TutorialDelay = 5;
    static constexpr float FingerAnimationDelay = 0.8333333f;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level1_new>& t);

    bool borrickDraggedFlag() const { return borrickDragged; }

private:
    void OnKickTrigger(engine::Collider2D* other);
    void Kick();
    engine::Routine SwipeBorrickTutorialCountDown();
    static engine::Task<bool> Help(engine::Ref<Level1_new> self);
    static void Sfx(const engine::AudioClip& clip);

    engine::Ref<DraggableItem> borrickDraggable;
    engine::Ref<TriggerEmitter> lioraTrigger;
    engine::Ref<engine::GameObject> borrickKickPoint;
    engine::Ref<engine::GameObject> tutorialFinger;
    engine::Ref<engine::Animator> borrickAnimator;
    engine::Ref<engine::Animator> doorAnimator;
    engine::AudioClip doorOpen, pickUp, borrickLaugh, liorafall, tekme, borrickAlmost;
    bool borrickDragged = false;
};

}  // namespace game
