#pragma once
// Level 185: the magnifier dragged onto the screen snaps onto it, the finger lets go, and the
// level is won. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level185 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip disappearBlip;
    // Its position is where the magnifier snaps to.
    engine::Ref<TriggerEmitter> screen;
    engine::Ref<DraggableItem> magnifier;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level185>& t);

private:
    void Snap(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level185> self);
};

}  // namespace game
