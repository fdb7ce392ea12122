#pragma once
// Level 140: the horn held inside the ship's trigger shows magic lines around it; kept there for
// more than 5 s without leaving, it changes the ship and the level is won. Leaving hides the
// lines, and the next entry starts the count again. Cannot be lost; the help brings the horn to
// the ship and holds it there.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level140 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kHoldSeconds = 5;

    engine::Ref<TriggerEmitter> ship;
    engine::Ref<engine::GameObject> magicLines, ship2;
    // Named "zelvoHorn"; the player drags it.
    engine::Ref<engine::Transform> zelvoHorn;

    // Game time of the horn's last entry.
    float startTime = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level140>& t);

private:
    void Stay();
    static engine::Task<bool> Help(engine::Ref<Level140> self);
};

}  // namespace game
