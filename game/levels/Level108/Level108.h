#pragma once
// Level 108: the spider-man stands in disguise; one swipe on his clothes reveals him, the hero
// changes, an old man laughs and the level is won. Cannot be lost. Swiped is bound to the
// clothes' swipe control in the scene; the help plays the reveal.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level108 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip clothes, oldmanLaugh;
    std::vector<engine::Ref<engine::GameObject>> spidermans, powermans;

    engine::Task<bool> GetHelp() override;

    static void Describe(engine::TypeBuilder<Level108>& t);

    void Swiped();
    bool done() const { return done_; }

private:
    void Reveal();

    bool done_ = false;
};

}  // namespace game
