#pragma once
// Level 120: the cone dragged onto Liora: she calls for help through it, and a second later
// Powerman flies in and the level is won. Cannot be lost; the help brings her the cone.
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

class Level120 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, lioraHelp, oldmanLaugh;
    // Its object also carries the drag component.
    engine::Ref<TriggerEmitter> cone;
    // Without the cone (named "liora", with a collider) and with it.
    std::vector<engine::Ref<engine::GameObject>> lioras;
    engine::Ref<engine::Transform> powerman, powermanLp;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level120>& t);

private:
    static engine::Task<> CallForHelp(engine::Ref<Level120> self);
    static engine::Task<bool> Help(engine::Ref<Level120> self);
};

}  // namespace game
