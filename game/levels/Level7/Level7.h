#pragma once
// Level 7 with the inventory bar: Liora is locked in. The hammer is tapped into the bar and
// breaks the rock, which frees a stone; the stone is tapped into the bar and merged with the
// sling waiting there; the loaded sling dropped on Liora ("trig2") makes her shoot the lock
// open, and the door opens. Cannot be lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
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

class Level7 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip doorOpenAudio, kilit, tasAtma, hammerAudio;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> hammer;
    engine::Ref<TriggerEmitter> hammerDraggable;
    engine::Ref<engine::GameObject> rock1, rock2;
    engine::Ref<ButtonExtended> stone;
    engine::Ref<engine::RectTransform> stoneTarget;
    engine::Ref<TriggerEmitter> stoneDraggable;
    engine::Ref<TriggerEmitter> slingDraggable, sling2Draggable;
    engine::Ref<engine::GameObject> liora, liora2;
    engine::Ref<engine::Transform> stone2, stone2Target;
    engine::Ref<engine::GameObject> door1, door2, lock1, lock2, face1, face2;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level7>& t);

    bool hammerTaken() const { return hammerTaken_; }
    bool hammerUsed() const { return hammerUsed_; }
    bool stoneTaken() const { return stoneTaken_; }
    bool stoneMerged() const { return stoneMerged_; }
    bool slingUsed() const { return slingUsed_; }

private:
    static engine::Task<> A(engine::Ref<Level7> self);
    static engine::Task<> Shoot(engine::Ref<Level7> self);
    static engine::Task<bool> Help(engine::Ref<Level7> self);
    void Subscribe();
    void TakeHammer();
    void TakeStone();
    void OnHammerContact(engine::Collider2D* other);
    void BreakRock();
    void OnStoneContact(engine::Collider2D* other);
    void Merge();
    void OnSlingContact(engine::Collider2D* other);

    bool hammerTaken_ = false;
    bool hammerUsed_ = false;
    bool stoneTaken_ = false;
    bool stoneMerged_ = false;
    bool slingUsed_ = false;
};

}  // namespace game
