#pragma once
// Level 63: a propeller that will not start. Each time the device is found upside down (at
// most once every 1.5 s) the propeller spins faster and its sputter quickens; the third time
// it runs for good and the level is won. Holding the device upside down for 3 s is enough.
// Cannot be lost. The help spins it up and wins after 3 s.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level63 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float CountPause = 1.5f;

    engine::AudioClip yes;
    // The propeller's sound; the level only switches its volume between 0 and 1.
    engine::Ref<engine::AudioSource> Pervane;
    // 0: before, 1: after the win.
    std::vector<engine::Ref<engine::GameObject>> faces;
    // 0: the spinning propeller, 1: the one shown after the win.
    std::vector<engine::Ref<engine::GameObject>> fans;
    int cnt = 0;
    // Set while a count is handled, and for good from the win or the help on.
    bool turning = false;
    // The silent gap of the sputter, in seconds.
    float soundWaitTime = 0;

    engine::Task<bool> GetHelp() override;

    void Update() override;
    static void Describe(engine::TypeBuilder<Level63>& t);

private:
    engine::Routine Sputter();
    void RestartSputter();
    void Spin(float degreesPerLoop);
    void RunForGood();

    engine::Coroutine co;
};

}  // namespace game
