#pragma once
// Level 125: Powerman parachutes 1200 units down in 4 s, slow at first; a car (dragged) and a
// lid (swiped) lie in his way. Landing without touching either wins; touching one crashes him
// and loses. The help clears both out of the way.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level125 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kDrop = 1200;
    static constexpr float kDescentSeconds = 4;

    engine::AudioClip spiderCry, elektrik, parasutle, crash, carHonk, tasiDondurme;
    engine::Ref<TriggerEmitter> powerman;
    // Named "car"; carries the drag component and a collider.
    engine::Ref<engine::Transform> car;
    // Named "lid"; swipe option 0 pushes it aside.
    engine::Ref<SwipeableItem> lid;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level125>& t);

private:
    void Crash(engine::Collider2D* other);
    void PushLid();
    static engine::Task<bool> Help(engine::Ref<Level125> self);
};

}  // namespace game
