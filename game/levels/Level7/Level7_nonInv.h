#pragma once
// Level 7 without the inventory bar: Liora is locked in and holds an empty sling. The hammer
// dragged onto the rock breaks it and frees a stone; the stone dragged onto the sling loads it,
// and Liora shoots the lock open at once; the door opens. Cannot be lost; help plays the rest
// of the solution in one call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level7_nonInv : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip doorOpenAudio, kilit, tasAtma, hammerAudio, belirme, move;
    engine::Ref<AnimatingText> text1;
    engine::Ref<TriggerEmitter> hammerDraggable;
    engine::Ref<engine::GameObject> rock1, rock2;
    engine::Ref<engine::RectTransform> stoneTarget;
    engine::Ref<TriggerEmitter> stoneDraggable;
    engine::Ref<engine::Transform> lockIconTrigger;
    engine::Ref<engine::Transform> slinger;
    engine::Ref<engine::GameObject> liora, liora2;
    engine::Ref<engine::Transform> stone2;
    engine::Ref<DraggableItem> stonedSlinger;
    engine::Ref<engine::Transform> stone2Target;
    engine::Ref<engine::GameObject> door1, door2, lock1, lock2;
    engine::Ref<engine::GameObject> rockTrigger;
    // The sling pictures follow Liora's left hand; the hand's offset is scaled by the
    // multiplier, itself scaled at creation by how far apart the two pivots are set.
    float handDefaultDistance = 59.66092f;
    engine::Ref<engine::Transform> slingOnHand, pivot, pivot2, slingWithRockOnHand;
    float lioraLeftHandRefMultiplier = 67.67f;
    // Dragged items ride under this while held.
    engine::Ref<engine::Transform> dragParent;

    engine::Task<bool> GetHelp() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level7_nonInv>& t);

    bool hammerUsed() const { return hammerUsed_; }
    bool stoneUsed() const { return stoneUsed_; }
    bool slingUsed() const { return slingUsed_; }

private:
    static engine::Task<> A(engine::Ref<Level7_nonInv> self);
    static engine::Task<> AttackToLocker(engine::Ref<Level7_nonInv> self);
    static engine::Task<bool> Help(engine::Ref<Level7_nonInv> self);
    void SetDraggingParent(const engine::Ref<DraggableItem>& dragger);
    void OnHammerContact(engine::Collider2D* other);
    void BreakRock();
    void OnStoneContact(engine::Collider2D* other);
    void LoadStone();

    CanvasPlace firstSlingerPos;
    bool hammerUsed_ = false;
    bool slingUsed_ = false;
    bool stoneUsed_ = false;
};

}  // namespace game
