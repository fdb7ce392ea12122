#pragma once
// Level 138: in the dark cave the rock struck on the flint stone becomes a campfire; the torch
// lit at the fire shows what hides in its light. Within 200 units of a hidden monster or the
// exit the burning torch finds that place and goes out. All three monsters and the exit found:
// the three characters walk out and the level is won. Cannot be lost; the help lights the
// torch and carries it to each place and back to the fire.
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

class Level138 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFindDistance = 200;

    engine::AudioClip flipon, tasVurma, belirme, move;
    engine::Ref<TriggerEmitter> torch;
    engine::Ref<engine::Transform> monster1, monster2, monster3, exit;
    // Outside the light: a found monster moves here and stays in sight.
    engine::Ref<engine::Transform> nonMaskParent;
    std::vector<engine::Ref<engine::Transform>> chars;
    engine::Ref<TriggerEmitter> rock;
    engine::Ref<engine::GameObject> fire, flintStone;
    // The light around the torch; hidden while the torch is out.
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> torchFire;
    // Each within the finding distance of one hidden place.
    std::vector<engine::Ref<engine::Transform>> cavePoses;

    bool d1 = false, d2 = false, d3 = false, d4 = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level138>& t);

private:
    void RockAt(engine::Collider2D* other);
    void TorchAt(engine::Collider2D* other);
    // Finds the place when the burning torch is near it: true when it did.
    bool Find(bool& found, const engine::Ref<engine::Transform>& place, bool keepInSight);
    void LeaveThroughTheExit();
    static engine::Task<bool> Help(engine::Ref<Level138> self);
};

}  // namespace game
