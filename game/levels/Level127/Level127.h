#pragma once
// Level 127: the spider hero flies at the wall, 2 s; a tap makes Bulk jump to the wall's height
// and land again. The spider touching Bulk on the way is caught: won; reaching the wall he falls:
// lost. The help makes the catch.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level127 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFlightSeconds = 2;

    engine::AudioClip lokiLaugh, elektrik, move, disappear2, bounce;
    engine::Ref<TriggerEmitter> spider;
    // Its x ends the flight, its y tops the jump.
    engine::Ref<engine::Transform> wall;
    engine::Ref<engine::GameObject> bulkSpider;
    // Named "bulk", with a collider.
    engine::Ref<ButtonExtended> bulk;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level127>& t);

    bool lost() const { return lose; }

private:
    void Fall();
    void Catch(engine::Collider2D* other);
    static engine::Task<> Jump(engine::Ref<Level127> self);

    bool lose = false;
};

}  // namespace game
