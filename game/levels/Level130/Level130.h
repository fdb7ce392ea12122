#pragma once
// Level 130: the axe dragged onto Loki's spell strikes Loki; Thor stops his hovering and flies
// off to the left, turning, and the level is won 2.5 s after the hit. Cannot be lost; the help
// carries the axe to the spell.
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

class Level130 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip thorSound, lokiLaugh, disappearFly;
    // Dragged by the drag component its scene gives it.
    engine::Ref<TriggerEmitter> axe;
    engine::Ref<engine::GameObject> axeLoki;
    // Carries the hovering animation the scene sets up.
    engine::Ref<engine::Transform> thor;
    // Named "spell", with a collider.
    engine::Ref<engine::Transform> spell;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level130>& t);

private:
    static engine::Task<> Hit(engine::Ref<Level130> self);
    static engine::Task<bool> Help(engine::Ref<Level130> self);
};

}  // namespace game
