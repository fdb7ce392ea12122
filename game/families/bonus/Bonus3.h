#pragma once
// Copy the dancer on the screen: one limb for each 2 s step; when the screen breaks, the
// player keeps the pattern going with the move it hides. A move out of step starts the dance
// over.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routines/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Bonus3 : public LevelBase, public IHelpableLevel {
public:
    using Limb = std::vector<engine::Ref<engine::GameObject>>;

    engine::AudioClip whoosh;
    // At rest (0) and raised (1); the player's resting limbs carry a button.
    Limb girlLeftArms, girlRightArms, girlLeftLegs, girlRightLegs;
    Limb cindyLeftArms, cindyRightArms, cindyLeftLegs, cindyRightLegs;
    engine::Ref<engine::GameObject> tvBroken;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus3>& t);

    int dance() const { return danceState; }

private:
    engine::Routine _Dance();
    void Step(Limb& down, Limb& up, int state);
    void Check();
    void Move(int state, Limb Bonus3::*limb);
    void Wrong();
    void Res();
    void Music(bool on);

    float waitTime = 2;
    engine::Coroutine co;
    int danceState = 0;
    int cindyState = 0;
};

}  // namespace game
