#pragma once
// Level 199: the ship sails for the rock and arrives after 150 physics steps. A tilt of the
// device to the left (acceleration x below -0.3) before then slows it to 300 more steps, and it
// arrives with its people safe (won); without one it is wrecked (lost).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level199 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kTiltX = -0.3f;
    static constexpr float kSteps = 150;
    static constexpr float kSlowSteps = 300;

    engine::Ref<engine::AudioSource> shipSail;
    engine::AudioClip shipBreak, appear;
    engine::Ref<engine::Transform> ship;
    // Its x is where the voyage ends.
    engine::Ref<engine::GameObject> shipWreck;
    engine::Ref<engine::GameObject> guys;
    float speed = 0;
    bool tilted = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level199>& t);

private:
    float Remaining() const;
    void Arrive();
    static engine::Task<bool> Help(engine::Ref<Level199> self);
};

}  // namespace game
