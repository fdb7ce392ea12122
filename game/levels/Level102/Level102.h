#pragma once
// Level 102: a car honks and drives off to the right over a small bump. A swipe on the bump
// raises it into a big one; the car crashing into the big bump rocks, stops, and the level is
// won. A car that finishes its drive loses it. The help raises the bump.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level102 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip carHonk, manLaugh2, appear, crash;
    engine::Ref<SwipeableItem> bump;
    // Hidden at the start; its collider's object is named "bigBump".
    engine::Ref<engine::GameObject> bumpBig;
    engine::Ref<TriggerEmitter> car;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level102>& t);

private:
    void RaiseBump();
    void Crash(engine::Collider2D* other);
};

}  // namespace game
