#pragma once
// Level 200: picking up a carrot sets the rabbit hopping after it; anything crossing a trap
// line shows that line's trap. With traps 0 and 1 both standing the rabbit sits down, the
// friends walk off and the level is won 4 s later. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level200 : public LevelBase, public IHelpableLevel {
public:
    // How long the help waits for each trap to stand before it goes on.
    static constexpr int kTrapWaitBoundMs = 8000;

    engine::AudioClip bounce2, yes, move, disappearBlip;
    // Per frame, not per second.
    float speed = 8;
    std::vector<engine::Ref<DraggableItem>> carrots;
    // [0] the rabbit at rest, [1] the chasing rabbit, whose first child is its hopping body.
    std::vector<engine::Ref<engine::GameObject>> rabbits;
    std::vector<engine::Ref<TriggerEmitter>> traplines;
    std::vector<engine::Ref<engine::GameObject>> traps;
    engine::Ref<engine::Transform> guys, guysTarget;
    engine::Ref<engine::Transform> activeCarrot;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level200>& t);

private:
    void StartHopping();
    void Chase(int carrot);
    void TrapLineCrossed(size_t line);
    bool TrapShown(size_t i) const { return i < traps.size() && traps[i] && traps[i]->activeSelf(); }
    static engine::Task<bool> Help(engine::Ref<Level200> self);
};

}  // namespace game
