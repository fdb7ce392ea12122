#pragma once
// Level 136: the fish dragged into the water becomes a swordfish; the swordfish dragged onto the
// ship's rope cuts it, the minion beside it topples and the ship sails away. Cannot be lost; the
// help carries the fish into the water and the swordfish to the rope.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level136 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, splash, makas, disappearFly;
    // Its object also carries the drag component.
    engine::Ref<TriggerEmitter> fish;
    engine::Ref<TriggerEmitter> rope;
    // Named "swordFish", hidden at start; dragged by the player once shown.
    engine::Ref<engine::GameObject> swordFish;
    // [0] the whole rope (shown), [1] and [2] its cut ends (hidden).
    std::vector<engine::Ref<engine::GameObject>> ropes;
    engine::Ref<engine::Transform> minion;
    // Rocks through a tween animation of its own until it sails.
    engine::Ref<engine::Transform> ship;
    // The water; its collider is named "fishLayer".
    engine::Ref<engine::Transform> fishLayer;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level136>& t);

private:
    void FishAt(engine::Collider2D* other);
    void RopeAt(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level136> self);
};

}  // namespace game
