#pragma once
// Level 131: the closed book dragged onto the table opens there; Liora and Vesna are amazed and
// the level is won. Cannot be lost; the help carries the book to the table.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level131 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip pickup, openBookPage, vesnaShocked, lioraSasirma;
    // Its object also carries the drag component.
    engine::Ref<TriggerEmitter> book;
    // Hidden at start; lies where the book goes on the table.
    engine::Ref<engine::GameObject> bookOpen;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, vesnaFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level131>& t);

private:
    static engine::Task<> Open(engine::Ref<Level131> self);
    static engine::Task<bool> Help(engine::Ref<Level131> self);
};

}  // namespace game
