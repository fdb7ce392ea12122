#pragma once
// Level 192: each of Dracula's family is dragged onto his own chair (chair i for member i) and
// sits down; a member on another's chair stays standing. The last to sit wins; no loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level192 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip draculasFamily;
    std::vector<engine::Ref<TriggerEmitter>> chairs;
    // Standing members, one per chair in the same order; chairGuys are their seated pictures.
    std::vector<engine::Ref<engine::Transform>> guys;
    std::vector<engine::Ref<engine::GameObject>> chairGuys;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level192>& t);

private:
    void ChairTouched(size_t i, engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level192> self);
};

}  // namespace game
