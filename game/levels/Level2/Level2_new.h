#pragma once
// Level 2, new form: Liora hides behind a wall. Dragged into the open barrel she jumps in; the
// barrel dragged onto the thug with the trolley is wheeled out through the door. Dragging her
// too far into the open gets her caught. One help call plays the whole solution.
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

class Level2_new : public LevelBase, public IHelpableLevel {
public:
    static constexpr float TutorialDelay = 5;
    static constexpr float FingerAnimationDelay = 0.8333333f;

    engine::Ref<DraggableItem> lioraDraggable, barrelWithLiora;
    engine::Ref<TriggerEmitter> barrelTrigger, thug1;
    engine::Ref<engine::Transform> lioraDragLimit, lioraJumpPoint, jumpPeek, jumpFinish, dragParenth, barrelMask,
        jumpableBarrel, trolleyTransferPoint, trolleyTransferPoint2, carrierThug, thug2, thug1Head;
    engine::Ref<engine::GameObject> standingGuy, shootingGuy, doorClosed, doorOpened, tutorialDragLiora,
        tutorilDragBarrel, barrelLid;
    engine::AudioClip pickUp, disappear2, releaseYerlestirme, move, doorOpen, disappearBlip, lioraYakalaninca, homurtu;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level2_new>& t);

    bool isLioraJumping() const { return lioraJumping; }
    bool isLioraJumped() const { return lioraJumped; }
    bool isBarrelOnTrolley() const { return barrelOnTrolley; }

private:
    void PickUp(DraggableItem* item);
    void Release(DraggableItem* item);
    void OnBarrelOpening(engine::Collider2D* other);
    void OnTrolleyThug(engine::Collider2D* other);
    void EndJump();
    static engine::Task<> WheelBarrelOff(engine::Ref<Level2_new> self);
    static engine::Task<bool> Help(engine::Ref<Level2_new> self);
    engine::Routine Thug2Head();
    engine::Routine TutorialLiora();
    engine::Routine TutorialBarrel();
    static void Sfx(const engine::AudioClip& clip);

    engine::Ref<engine::Transform> tempParent;
    int tempIndex = 0;
    bool lioraJumping = false;
    bool lioraJumped = false;
    bool barrelOnTrolley = false;
};

}  // namespace game
