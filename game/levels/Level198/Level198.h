#pragma once
// Level 198: three clouds open in turn (2, 1, 3) and drop a beam on the sea below; a ship
// inside a lit stretch at the flash burns (lost). A tap starts or stops the ship, which sails
// right 3 units a physics step; a flash that finds it past the last beam wins.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level198 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kStep = 3;
    static constexpr float kFinishPast = 70;

    using Pair = std::vector<engine::Ref<engine::GameObject>>;
    using Limits = std::vector<engine::Ref<engine::Transform>>;

    engine::Ref<ButtonExtended> ship;
    // Each cloud: [0] closed, [1] open.
    Pair clouds1, clouds2, clouds3;
    // Each light: [0] the beam, [1] the beam on a burning ship; its limits are the lit
    // stretch's left and right ends (x only).
    Pair lights1;
    Limits light1Limits;
    Pair lights2;
    Limits light2Limits;
    Pair lights3;
    Limits light3Limits;
    engine::Ref<engine::GameObject> shipBurn;
    bool go = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level198>& t);

    // The cycle stops at the first check after the end is decided, a win included.
    bool cycleRunning() const { return cycleRunning_; }

private:
    bool Ended() const { return over || IsEnding(); }
    // The flash of one light: burns a ship inside its stretch, else wins when the ship is past
    // the last beam.
    void Check(const Pair& light, const Limits& limits);
    static engine::Task<> LightCycle(engine::Ref<Level198> self);
    // One light's turn: its cloud opens, its beam falls and flashes, the cloud closes.
    static engine::Task<> Flash(engine::Ref<Level198> self, const Pair* cloud, const Pair* light, const Limits* limits);
    static engine::Task<bool> Help(engine::Ref<Level198> self);

    bool cycleRunning_ = false;
};

}  // namespace game
