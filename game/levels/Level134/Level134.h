#pragma once
// Level 134: a minion watches for 2 s and looks away for 2 s in turn; each tap on Dorvin takes
// him one step in 1 s, allowed only while it looks away and finished before it looks back. After
// the first step the box can be dragged, and it must stand on its spot before the second step;
// then Dorvin slips away and the level is won. Being seen shows a question mark and loses.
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

class Level134 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kLastPlace = 3;

    engine::AudioClip vuraScream, move, flipOn, flipOff, pickUp, disappearBlip;
    // [0] watching (shown at start), [1] looking away.
    std::vector<engine::Ref<engine::GameObject>> minions;
    engine::Ref<ButtonExtended> dorvin;
    // [0] start, [1] after the first step, [2] by the box's spot, [3] the escape.
    std::vector<engine::Ref<engine::Transform>> dorvinPoses;
    // Its object also carries the drag component, off until Dorvin's first step.
    engine::Ref<TriggerEmitter> box;
    engine::Ref<engine::GameObject> questionMark;
    engine::Ref<engine::Transform> box3Pos;

    bool done = false;
    bool boxDone = false;
    int dorvinPos = 0;

    // The minion's watch loop; runs until the level is decided.
    engine::Task<> ChangeMinion();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level134>& t);

private:
    static engine::Task<> Watch(engine::Ref<Level134> self);
    static engine::Task<> Step(engine::Ref<Level134> self);
    void BoxAt(engine::Collider2D* other);
    void Seen();
    void WalkTo(int place);
    void Escape();
    static engine::Task<bool> Help(engine::Ref<Level134> self);
};

}  // namespace game
