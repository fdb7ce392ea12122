#pragma once
// Level 188: holding Dovir spins his lasso, faster the longer the hold (the speed marks show
// after 5 s). Let go after more than 5 s of game time, the lasso catches the flying Dorvin: won;
// let go at 5 s or earlier, the rope falls short: lost. The lasso is thrown once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level188 : public LevelBase, public IHelpableLevel {
public:
    // Held longer than this catches him.
    static constexpr double kCatchSeconds = 5;
    // The lasso's turn per physics step grows by this many degrees a second held.
    static constexpr float kSpinPerSecond = 10;

    // Plays while Dovir is held.
    engine::Ref<engine::AudioSource> ipAtma;
    engine::AudioClip dorvinVampire;
    engine::Ref<ButtonExtended> dovir;
    // [0] the lasso in his hand, [1] the rope of a miss, [2] the rope of the catch.
    std::vector<engine::Ref<engine::GameObject>> ropes;
    engine::Ref<engine::GameObject> ropeSpeed, dovirArm, ropePiece;
    // Moved by its own looping tween animation until he is caught.
    engine::Ref<engine::GameObject> dorvinFlying;
    // [0] normal, [1] caught.
    std::vector<engine::Ref<engine::GameObject>> dorvinFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level188>& t);

    bool pressing() const { return pressing_; }
    float angle() const { return angle_; }

private:
    void Press();
    void Release();
    void Catch();
    void Miss();
    static engine::Task<bool> Help(engine::Ref<Level188> self);

    bool pressing_ = false;
    double startTime_ = 0;
    float angle_ = 1;
};

}  // namespace game
