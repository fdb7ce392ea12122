#pragma once
// Level 251: a tree by the sea with a ship out on the water. Two burning things brought to the
// tree light two fires in it; at the second the ship answers the signal and sails in, which
// wins. Cannot be lost.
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

class Level251 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip ocean, wave, setfire;
    engine::Ref<TriggerEmitter> _tree;
    engine::Ref<engine::GameObject> _ship, _target, _t1, _t2;
    std::vector<engine::Ref<engine::GameObject>> _fire;
    int _count = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level251>& t);

private:
    void OnTree(const engine::Collider2D* other);
    void SailIn();
};

}  // namespace game
