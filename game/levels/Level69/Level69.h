#pragma once
// Level 69: a tap race between Thor's light and Loki's. Every tap anywhere makes Thor's light
// bigger and Loki's smaller; at every physics step Thor's shrinks a little and Loki's grows a
// little. Thor's light past 1.5 blows Loki off the screen and wins; Loki's past 1.3 blows Thor
// off and loses. The outcome is decided at the physics step only, so the race's pace follows
// the physics rate.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level69 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float ThorWinsAbove = 1.5f;
    static constexpr float LokiWinsAbove = 1.3f;
    static constexpr float TapGrowth = 0.27f;
    static constexpr float TapShrink = 0.12f;

    engine::AudioClip electric, ekranDisi, blip, oldManLaugh;
    // Their local scales are the two scores.
    engine::Ref<engine::Transform> thorLight, lokiLight;
    engine::Ref<engine::Transform> thor, loki;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, fatherFaces, thorFaces;
    float thorFactor = 0.993f;
    float lokiFactor = 1.008f;
    // Set once the outcome is decided or the help starts.
    bool done = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level69>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level69> self);
    void TapStep();
    void WinSequence();
    void LoseSequence();
};

}  // namespace game
