#pragma once
// One of level 219's rock piles: its button blows it up into flying fragments. Successive
// explosions, across every pile of the run, throw the pile's two fragment sets in turn.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level219ObstacleRocks : public engine::Behaviour {
public:
    engine::Ref<ButtonExtended> button;
    bool exploded = false;
    // Which set the next explosion throws; never reset in a run.
    static inline bool tempExplosion = false;
    float explosionForce = 300;
    std::vector<engine::Ref<engine::Rigidbody2D>> explodingRocks, explodingRocks2;
    engine::AudioClip rockHit;

    engine::Task<bool> Explode();

    void Start() override;
    static void Describe(engine::TypeBuilder<Level219ObstacleRocks>& t);

private:
    static engine::Task<bool> Blow(engine::Ref<Level219ObstacleRocks> self);
};

}  // namespace game
