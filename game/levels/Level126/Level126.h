#pragma once
// Level 126: the background, wider than the screen, drags sideways; on its far part a swipe of
// the switch shows the arm, flips it on and wins. Cannot be lost; the help slides and flips.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level126 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip move, flipOn;
    // Option 0 flips the switch.
    engine::Ref<SwipeableItem> swipe;
    engine::Ref<engine::GameObject> arm;
    // Carries the drag component.
    engine::Ref<engine::Transform> bg;
    engine::Ref<engine::Transform> bgPos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level126>& t);

private:
    void FlipOn();
    static engine::Task<bool> Help(engine::Ref<Level126> self);
};

}  // namespace game
