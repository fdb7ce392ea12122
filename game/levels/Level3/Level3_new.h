#pragma once
// Level 3, new form: Liora hides in a barrel beside two thugs. Prising the lid with the lever
// throws lever and lid and loses; tilting the device to the right rolls the barrel into the
// thugs and wins 3 s later. One help call rolls the barrel.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level3_new : public LevelBase, public IHelpableLevel {
public:
    // Rightward device acceleration (in g) that rolls the barrel.
    static constexpr float TiltThreshold = 0.5f;
    static constexpr float TutorialDelay = 7;

    engine::Ref<DraggableItem> lever;
    engine::Ref<TriggerEmitter> barrelLid, thug1, thug2;
    engine::Ref<engine::Transform> dragParent, liora, thug1Head, thug2Head, thug2RightArm, leverTarget;
    engine::Ref<engine::GameObject> thug1Shooting, tutorial, thug1Smile, thug1Angry, thug2Smile, thug2Angry;
    engine::Ref<engine::Animator> barrel;
    engine::Ref<engine::BoxCollider2D> barrelCollider;
    engine::AudioClip pickUp, move, barrelHit, homurtu_3_1, homurtu_3_2, levye_acma, lioraYakalanma_3, pain;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level3_new>& t);

    bool lidOpened() const { return lidOpened_; }
    bool barrelRolled() const { return barrelRolled_; }

private:
    using RoutineSlot = engine::Coroutine Level3_new::*;

    void SetDragStart(const engine::Ref<DraggableItem>& dragger);
    void RollBarrel();
    void OnThugHit(int thug, engine::Collider2D* other);
    void OnLidTrigger(engine::Collider2D* other);
    static engine::Task<> PriseLid(engine::Ref<Level3_new> self);
    static void ThrowItem(engine::Rigidbody2D* body);
    bool Rolling() const;
    engine::Routine HeadShake(engine::Ref<engine::Transform> head, engine::Ref<engine::GameObject> face, int direction,
                              RoutineSlot cor);
    engine::Routine Thug2ArmShake();
    engine::Routine Tutorial();
    engine::Routine PlaySoundAfter(engine::AudioClip clip, float interval);
    static engine::Task<bool> Help(engine::Ref<Level3_new> self);

    engine::Ref<engine::Transform> tempParent;
    int tempIndex = 0;
    bool lidOpened_ = false;
    bool barrelRolled_ = false;
    engine::Coroutine thug1HeadShakeCor, thug2HeadShakeCor;
};

}  // namespace game
