/*
 * Declares the component for this level: scene objects and sounds are public handles, while
 * progress is kept in five private flags that other code can read through getters but not set. The
 * two trigger handlers and the three engine callbacks are ordinary members; the opening, the two
 * shots and the help are tasks that may run on after the call that started them. The flags are the
 * state these parts share, one for each stage of the solution.
 */
#pragma once
// Level 4 without the inventory bar: drag the stone onto the sling, the loaded sling onto Liora
// (she shoots the lamp down), then the dropped stone onto Liora (she hits the man). Cannot be
// lost; help plays the rest of the solution in one call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level4_nonInv : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> stone1Dragger, slingDragger, stonedSlingerDragger, box;
    engine::Ref<TriggerEmitter> slingTrigger, lioraTrigger;
    engine::Ref<engine::Transform> dragParent, liora2;
    engine::Ref<engine::Transform> stone2, stone2Target, lamp, lamp2, stone2Target2, stone2Target3;
    engine::Ref<engine::GameObject> guy, guyFallen, guySitting, guySitting2, guyFace1, guyFace2;
    engine::Ref<engine::GameObject> knockEffect;
    engine::Ref<AnimatingText> textLiora, textMob;
    engine::AudioClip crash, fall, tasAtma, belirme, lioraTalking, move, Kesmoshocked;
    engine::Ref<engine::Transform> slingOnHand, lioraPivotPoint, pivot2;
    float lioraHandRefMultiplier = 1;
    float handDefaultDistance = 59.66092f;

    engine::Task<bool> GetHelp() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level4_nonInv>& t);

    bool isOpeningOver() const { return isOpeningOver_; }
    bool isSlinger1Merged() const { return isSlinger1Merged_; }
    bool isSlingerInLiora() const { return isSlingerInLiora_; }
    bool isLampDown() const { return isLampDown_; }
    bool isStone2InLiora() const { return isStone2InLiora_; }

private:
    // These tasks are static and take the level as a handle by value, so the handle is copied into
    // the coroutine and is still there after a wait. A member coroutine would hold just a raw this
    // pointer.
    static engine::Task<> Opening(engine::Ref<Level4_nonInv> self);
    static engine::Task<> ShootLamp(engine::Ref<Level4_nonInv> self);
    static engine::Task<> ShootGuy(engine::Ref<Level4_nonInv> self);
    static engine::Task<bool> Help(engine::Ref<Level4_nonInv> self);
    engine::Routine GuyPanic();
    void SetDraggingParent(const engine::Ref<DraggableItem>& dragger);
    void OnSlingTrigger(engine::Collider2D* other);
    void OnLioraTrigger(engine::Collider2D* other);
    void Merge();
    // Const, so asking for the drop point cannot change the progress flags or the handles.
    engine::Vector3 LioraDropPoint() const;

    // Every stage starts as not reached, so the getters return false until the level's own code
    // sets a flag.
    bool isOpeningOver_ = false;
    bool isSlinger1Merged_ = false;
    bool isSlingerInLiora_ = false;
    bool isLampDown_ = false;
    bool isStone2InLiora_ = false;
    engine::Vector3 stone2FirstPosition;
};

}  // namespace game
