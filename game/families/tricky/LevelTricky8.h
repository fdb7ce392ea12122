#pragma once
// The stone level: an aiming mark sweeps up and down and the shoot button throws a stone
// toward it. A stone that hits the second rock bounces on to the imp, who falls; the first
// rock sends the stone away.
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class LevelTricky8 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float StoneSpeed = 1500;

    engine::AudioClip tasAtma, fallSound;
    engine::Ref<engine::RectTransform> target;
    // The anchored y the mark sweeps to, and the length of one sweep in seconds.
    float targetMaxY = 50;
    float targetSpeed = 1;
    // Named "stone"; hidden until the first throw.
    engine::Ref<engine::RectTransform> bullet;
    engine::Ref<engine::Transform> bulletPosition;
    engine::Ref<ButtonExtended> shootBtn;
    engine::Ref<TriggerEmitter> rock1, rock2, imp;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<LevelTricky8>& t);

private:
    void Throw();
    // The stone from its start place, shown, its x axis toward `at`.
    void Ready(engine::Vector3 at);
    void FlyTo(engine::Vector3 to);
    void OnRock1(engine::Collider2D* other);
    void OnRock2(engine::Collider2D* other);
    void OnImp(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<LevelTricky8> self);
};

}  // namespace game
