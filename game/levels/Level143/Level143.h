#pragma once
// Level 143: the pin dragged onto the map snaps to the map's centre, turns point-down, hops and
// the level is won. Cannot be lost; the help carries the pin to the map.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level143 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, belirme;
    // Its object also carries the drag component.
    engine::Ref<TriggerEmitter> pin;
    // Named "map".
    engine::Ref<engine::Transform> map;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level143>& t);

private:
    static engine::Task<> Stick(engine::Ref<Level143> self, engine::Vector3 centre);
    static engine::Task<bool> Help(engine::Ref<Level143> self);
};

}  // namespace game
