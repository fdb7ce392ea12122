#pragma once
// Level 173: a green mark shows which of the three targets on the tree to tap next (targets[1],
// then [2], then [0]); each right tap cracks the tree, the third breaks it open and wins, and a
// tap out of turn loses at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level173 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip agacKirilma, vuraHmm;
    std::vector<engine::Ref<ButtonExtended>> targets;
    std::vector<engine::Ref<engine::GameObject>> cracks, greens, dovirFaces, explosions;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level173>& t);

    int fireCnt() const { return fireCnt_; }
    // The mark sequence; it ends with the level's object.
    engine::Coroutine marks() const { return marks_; }

private:
    engine::Routine MarkSequence();
    static engine::Task<bool> Help(engine::Ref<Level173> self);
    void Hit(int k);
    void Tap(int k);

    int fireCnt_ = 0;
    engine::Coroutine marks_;
};

}  // namespace game
