#pragma once
// Level 121: four colour buttons; a held button grows and, held longer than 1.5 s, vanishes
// with a star sound; let go earlier it shrinks back. Several can be held at once. All four gone:
// Powerman changes his pose and Liora is flung into the water, and the level is won. Cannot be
// lost; the help takes the buttons away one by one.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level121 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kShrinkBlend = 0.1f;

    engine::AudioClip yildiz, disappearFly, sadLiora, watersplash;
    engine::Ref<ButtonExtended> blue, yellow, red, green;
    std::vector<engine::Ref<engine::GameObject>> powermans;
    engine::Ref<engine::Transform> liora;
    // Hidden at start; also where Liora lands.
    engine::Ref<engine::GameObject> splash;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level121>& t);

    bool done() const { return done_; }

private:
    // One colour's hold: the game time of its last press, whether it is held, its scale at start.
    struct Hold {
        engine::Ref<ButtonExtended> button;
        double startTime = 0;
        bool pressing = false;
        engine::Vector3 firstScale{1, 1, 1};
    };

    void Step(Hold& hold);
    void Finale();
    static engine::Task<bool> Help(engine::Ref<Level121> self);

    std::array<Hold, 4> holds_;
    bool done_ = false;
};

}  // namespace game
