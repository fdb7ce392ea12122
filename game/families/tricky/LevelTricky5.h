#pragma once
// The tree level: two taps crack the tree; a sideways tilt then fells it, and Liora and Vesna
// walk over it.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class LevelTricky5 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip agacKirilma, crash, move;
    engine::Ref<ButtonExtended> tree;
    engine::Ref<engine::GameObject> treeCut, crack1, crack2;
    // Vesna's target is also her second look.
    engine::Ref<engine::Transform> liora, lioraTarget, vesna, vesnaTarget;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky5>& t);

    bool isDone() const { return done; }

private:
    void TapTree();
    void Fell();
    void Walk();

    bool done = false;
    int cnt = 0;
};

}  // namespace game
