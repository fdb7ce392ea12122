#pragma once
// Level 3 without the inventory bar: the trap dragged onto the cake hides inside it; a knock on
// the door lets the man out, and the ending clip ("win" with the trap in the cake, "lose"
// without) ends the level through EndWin / EndLose. One help call plays the whole solution.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level3_nonInv : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<ButtonExtended> door;
    engine::AudioClip kilit, manSup, appear, crash, fall, yemekYeme, kapiyiZorlama, belirme, move;
    engine::Ref<AnimatingText> textLiora;
    engine::Ref<TriggerEmitter> cake;
    engine::Ref<DraggableItem> trap, statueL, boxDragger;
    engine::Ref<engine::Transform> dragParent, trappedCake, guy, barrel, knockEffect;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level3_nonInv>& t);

    // Receivers of the ending clip's events.
    void PlayFall();
    void PlayCrash();
    void PlayAppear();
    void PlayManSup();
    void PlayKilit();
    void PlayEatingSound();
    void PlayRun();
    void PlayFall2();
    void GetUp();
    void LioraPlayIdle() {}
    void EndWin();
    void EndLose();

    bool isTrapWithinCake() const { return isTrapWithinCake_; }
    bool isDoorKnocked() const { return isDoorKnocked_; }

private:
    static engine::Task<> Opening(engine::Ref<Level3_nonInv> self);
    static engine::Task<> Knock(engine::Ref<Level3_nonInv> self);
    static engine::Task<bool> Help(engine::Ref<Level3_nonInv> self);
    void SetDraggingParent(const engine::Ref<DraggableItem>& dragger);
    void OnCakeTrigger(engine::Collider2D* other);
    void KnockEff();

    bool isTrapWithinCake_ = false;
    bool isDoorKnocked_ = false;
};

}  // namespace game
