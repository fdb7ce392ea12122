#pragma once
// Level 77: each press on the bookshelf shakes it and drops the next of three records into
// view. The third record, dragged onto the gramophone, turns into music: the spell over the
// father goes and the level is won. Cannot be lost; helped by a replay of the whole solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level77 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip oldmanTalking, belirme, musicBox;
    engine::Ref<ButtonExtended> bookshelf;
    // Hidden at first.
    engine::Ref<engine::Transform> plak1, plak2;
    // Hidden at first; draggable in the scene.
    engine::Ref<TriggerEmitter> plak3;
    engine::Ref<engine::GameObject> music_notes, spells;
    // 0 before, 1 after the win.
    std::vector<engine::Ref<engine::GameObject>> fathers;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level77>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level77> self);
    void ShakeShelf();
    void PlayRecord();
    void Lift();
};

}  // namespace game
