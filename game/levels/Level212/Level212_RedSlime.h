#pragma once
// A red slime of level 212: it marches from where it starts to its end place, pulsing as it
// walks, and stands idle there; shot, it swells, vanishes and marches anew after a short wait.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/core/toolkit/CanvasPlace.h"

namespace game {

class Level212_RedSlime : public engine::Behaviour {
public:
    enum class State { Marching = 0, Destroyed = 1, Idle = 2 };

    State slimeState = State::Destroyed;
    engine::Ref<engine::Transform> maxMarchingPosition;
    CanvasPlace marchingBeginningPosition;

    void Start() override;
    void March();
    // Always true.
    engine::Task<bool> DieAndBorn();
    static void Describe(engine::TypeBuilder<Level212_RedSlime>& t);

    bool walking() const { return walkRoutine_; }

private:
    void StartWalking();
    // Ends the pulse at its next step; `forget` also lets the next march start a new one.
    void StopWalking(bool forget);
    static engine::Task<> AnimateWalking(engine::Ref<Level212_RedSlime> self, int generation);
    static engine::Task<bool> Reborn(engine::Ref<Level212_RedSlime> self);

    // A walking routine was started and not forgotten (it may have been stopped at the idle).
    bool walkRoutine_ = false;
    int walkGeneration_ = 0;
};

}  // namespace game
