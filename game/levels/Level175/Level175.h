#pragma once
// Level 175: Vura runs at an obstacle and jumps 3 s after the start. Dovir, dragged onto the
// obstacle by then, lies there as a springboard and she bounces over it; without him she hits
// it and falls.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level175 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip bounce, crash, disappearFly;
    engine::Ref<engine::GameObject> vura, pos1, pos2;
    engine::Ref<TriggerEmitter> obstacle;
    std::vector<engine::Ref<engine::GameObject>> dovirs, dovirFaces, vuraFaces;
    engine::Ref<engine::GameObject> pos3, pos4;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level175>& t);

private:
    engine::Routine Run();
    static engine::Task<bool> Help(engine::Ref<Level175> self);
};

}  // namespace game
