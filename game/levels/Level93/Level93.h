#pragma once
// Level 93: a man stands on a balcony. Pushed sideways into its mark, the balcony throws him
// off: he screams and falls, the hero flies to the same point and catches him, and the level
// is won. Cannot be lost; the help pushes the balcony.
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

class Level93 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip manScream;
    // Moved by its own drag component.
    engine::Ref<TriggerEmitter> balcony;
    // Child 0 is his falling pose.
    engine::Ref<engine::Transform> man;
    engine::Ref<engine::Transform> powerman;
    engine::Ref<engine::Transform> refPos;
    engine::Ref<engine::GameObject> powermanWithMan;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level93>& t);

private:
    static engine::Task<> Catch(engine::Ref<Level93> self);
    static engine::Task<bool> Help(engine::Ref<Level93> self);
};

}  // namespace game
