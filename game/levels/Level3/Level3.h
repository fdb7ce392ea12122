#pragma once
// Level 3 with the inventory bar: the cake and then the trap are tapped into the bar, combined
// there into a trapped cake, which is placed in front of the door on the room's right half;
// the knock lets the man out, and the ending clip ("win" with the cake placed, "lose" without)
// ends the level through EndWin / EndLose. Helped one step per call.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level3 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip kilit, manSup, appear, crash, fall, kapiyiZorlama, belirme;
    engine::Ref<DraggableItem> box;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<AnimatingText> textLiora;
    engine::Ref<ButtonExtended> cake, trap;
    engine::Ref<engine::GameObject> fingerCake, fingerTrap, fingerCombine, fingerArrow, fingerPut, fingerDoor;
    // Each bar item also carries a DraggableItem and a ButtonExtended.
    engine::Ref<TriggerEmitter> cakeDraggable;
    engine::Ref<engine::GameObject> trapDraggable;
    engine::Ref<TriggerEmitter> trapDraggable2;
    engine::Ref<engine::Image> trapSnapped;
    engine::Ref<ButtonExtended> door, arrowRight, arrowLeft;
    engine::Vector2 bgPos1;
    engine::Ref<engine::RectTransform> bg, bgPos2;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level3>& t);

    // Receivers of the ending clip's events.
    void PlayFall();
    void PlayCrash();
    void PlayAppear();
    void PlayManSup();
    void PlayKilit();
    void PlayRun();
    void PlayFall2();
    void EndWin();
    void EndLose();

    bool isTextMainOver() const { return isTextMainOver_; }
    bool isCakeTaken() const { return isCakeTaken_; }
    bool isTrapTaken() const { return isTrapTaken_; }
    bool isTrapAcakeCombined() const { return isTrapAcakeCombined_; }
    bool isRightPage() const { return isRightPage_; }
    bool isTrap2Dragged() const { return isTrap2Dragged_; }
    bool isDoorKnocked() const { return isDoorKnocked_; }

private:
    static engine::Task<> Opening(engine::Ref<Level3> self);
    static engine::Task<> PanRight(engine::Ref<Level3> self);
    static engine::Task<> PanLeft(engine::Ref<Level3> self);
    static engine::Task<> Knock(engine::Ref<Level3> self);
    static engine::Task<bool> Help(engine::Ref<Level3> self);
    static engine::Task<bool> DragOnto(engine::GameObject* item, engine::Vector3 to, float seconds);
    void SubscribeBar();
    void TakeFromRoom(const engine::Ref<ButtonExtended>& thing, engine::GameObject* item, bool& flag);
    void OnCombine(engine::Collider2D* other);
    void OnPlace(engine::Collider2D* other);

    bool isTextMainOver_ = false;
    bool isCakeTaken_ = false;
    bool isTrapTaken_ = false;
    bool isTrapAcakeCombined_ = false;
    bool isRightPage_ = false;
    bool isTrap2Dragged_ = false;
    bool isDoorKnocked_ = false;
};

}  // namespace game
