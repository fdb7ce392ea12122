#pragma once
// Level 252: three laughing pirates close to a hiding place. Four leaves laid over the spot
// hide it; at the fourth the pirates give up and walk away one after the other, and the level
// is won when the last has gone. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level252 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip ocean, pirateLaugh, pirateAngry, pop;
    engine::Ref<TriggerEmitter> _hiddenSpot;
    engine::Ref<engine::GameObject> _p1, _p2, _p3, _target;
    std::vector<engine::Ref<engine::GameObject>> _leaves, _leavesObj;
    int count = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level252>& t);

private:
    void OnLeaf(const engine::Collider2D* other);
    void WalkAway();
};

}  // namespace game
