#pragma once
// Level 111: the giant runs straight at the hero a fixed step every physics step; the player
// drags the hero away and leads the giant clear of the obstacles and cars. Touching the hero,
// an obstacle or a car the giant roars and the level is lost; 10 s of game time without that
// win. The help wins.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level111 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kStep = 5;
    static constexpr float kChaseSeconds = 10;

    engine::AudioClip hulkroar;
    engine::Ref<TriggerEmitter> bulk;
    // Moved by the player through its drag component.
    engine::Ref<engine::Transform> powerman;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level111>& t);

    bool done() const { return done_; }

private:
    void Contact(engine::Collider2D* other);

    bool done_ = false;
    double startTime_ = 0;
};

}  // namespace game
