#pragma once
// Level 30: a man-eating plant blocks Liora's way. The knife, dragged onto the wood, cuts it
// loose; the fallen wood is tapped into the inventory bar and dragged from there onto the
// plant, which it blocks; Liora laughs and walks off, and the level is won. Cannot be lost;
// helped one step per call.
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
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level30 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip boing, knifeCutting;
    engine::Ref<AnimatingText> text1;
    // The knife; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> knifeD;
    // The wood, on an object named "wood" with a 2D collider; not interactable until cut.
    engine::Ref<ButtonExtended> wood;
    engine::Ref<engine::RectTransform> woodTarget;
    // The wood as an inventory item; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> woodD;
    engine::Ref<engine::GameObject> plant, plant2;
    engine::Ref<engine::RectTransform> liora;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level30>& t);

    bool isWoodCutten() const { return isWoodCutten_; }
    bool isWoodTaken() const { return isWoodTaken_; }
    bool isWoodUsed() const { return isWoodUsed_; }

private:
    static engine::Task<> Cut(engine::Ref<Level30> self, engine::Ref<engine::Collider2D> woodCollider);
    static engine::Task<> DropWood(engine::Ref<Level30> self);
    static engine::Task<bool> Help(engine::Ref<Level30> self);
    void EndKnifeDrag();
    void Take();
    void Place();

    bool isWoodCutten_ = false;
    bool isWoodTaken_ = false;
    bool isWoodUsed_ = false;
};

}  // namespace game
