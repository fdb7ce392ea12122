#pragma once
// Level 174: a swipe pulls the carpet from under Vura and Dovir, who lose their footing and fall.
// Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level174 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip appear, crash;
    // Its first swipe option is the one that pulls.
    engine::Ref<SwipeableItem> carpet;
    // Standing, losing the footing, fallen.
    std::vector<engine::Ref<engine::GameObject>> vuras, dovirs;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level174>& t);

private:
    static engine::Task<> Swiped(engine::Ref<Level174> self);
    static engine::Task<> Fall(engine::Ref<Level174> self);
    static engine::Task<bool> Help(engine::Ref<Level174> self);
};

}  // namespace game
