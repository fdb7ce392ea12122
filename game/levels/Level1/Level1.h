#pragma once
// Level 1: after two opening texts the player drags the rock onto the water tank, which
// springs a leak and floods the floor; then Liora is dragged next to the man at the door, who
// slips away on the water, and she walks out. Cannot be lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level1 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip doorCloseAudio, doorOpenAudio, crashAudio, fallAudio, moveAudio, appearAudio, leakAudio, delAudio;
    engine::Ref<AnimatingText> textMain, textLiora;
    // The rock carries a DraggableItem beside its emitter.
    engine::Ref<TriggerEmitter> rock;
    engine::Ref<engine::GameObject> rockTrig, fingerRock;
    engine::Ref<engine::Image> hole, flood;
    engine::Ref<engine::RectTransform> guy, guy1, guy2;
    engine::Ref<engine::GameObject> face1, face2;
    // Liora carries a DraggableItem and a 2D body beside her emitter.
    engine::Ref<TriggerEmitter> liora;
    engine::Ref<engine::GameObject> lioraTrig, fingerLiora;
    engine::Ref<engine::RectTransform> liora2;
    engine::Ref<engine::GameObject> door, door2;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level1>& t);

    bool isTextMainOver() const { return isTextMainOver_; }
    bool isStoneThrown() const { return isStoneThrown_; }
    bool isLioraDragged() const { return isLioraDragged_; }

private:
    static engine::Task<> Opening(engine::Ref<Level1> self);
    static engine::Task<> ThrowStone(engine::Ref<Level1> self);
    static engine::Task<> LioraWalksOut(engine::Ref<Level1> self);
    static engine::Task<bool> Help(engine::Ref<Level1> self);
    void OnRockTrigger(engine::Collider2D* other);
    void OnLioraTrigger(engine::Collider2D* other);

    bool isTextMainOver_ = false;
    bool isStoneThrown_ = false;
    bool isLioraDragged_ = false;
    bool lioraOverTarget_ = false;  // dragged onto her spot and not yet let go
};

}  // namespace game
