#pragma once
// Level 149: minions walk slowly to Liora from every side; the player moves the horn into them
// and each one it touches fades away. Won when every minion is gone, lost when one reaches her.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level149 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kWalkMin = 12.1f, kWalkMax = 16.1f;

    engine::AudioClip lioraNoNo, move, yess;
    engine::Ref<TriggerEmitter> liora, zelvoHorn;
    std::vector<engine::Ref<engine::Transform>> minions;
    // The minions' hit sound, with its own clip.
    engine::Ref<engine::AudioSource> minionsAS;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level149>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level149> self);
    void Reached(engine::Collider2D* other);
    void Hit(engine::Collider2D* other);
    // Fades the minion out and hides it when the fade ends; the hit sound starts unless playing.
    void FadeAway(engine::GameObject* minion);
};

}  // namespace game
