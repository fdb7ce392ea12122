#pragma once
// Level 220: a mole hops between two holes when tapped. With the rock dropped into the empty
// hole it has nowhere to go: tapped again it climbs the wall and breaks through the ceiling, a
// long ivy hangs down, and the ivy dragged onto its target wins. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level220 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<ButtonExtended> moleLeft, moleRight;
    engine::Ref<TriggerEmitter> holeRight, holeLeft, ivyTarget;
    engine::Ref<DraggableItem> rock, longIvy;
    engine::Ref<engine::GameObject> rockInHoleR, rockInHoleL, ceilingHole, ceilingMole, shortIvy, fallingRocks;
    std::vector<engine::Ref<engine::GameObject>> climbPathR, climbPathL;
    engine::AudioClip disappearBlip, pickUp, release, disappearFly, shake, crash, rocksFalling, appear;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level220>& t);

    bool holeRocked() const { return holeRocked_; }
    bool ceilingDigged() const { return ceilingDigged_; }

private:
    // One side's mole and everything that differs between the two climbs.
    struct Side {
        engine::Ref<ButtonExtended> mole, otherMole;
        std::vector<engine::Ref<engine::GameObject>> path;
        bool breaksLoudly;
    };
    Side Left() const { return {moleLeft, moleRight, climbPathL, true}; }
    Side Right() const { return {moleRight, moleLeft, climbPathR, false}; }
    void HoleReached(engine::Collider2D* other, const engine::Ref<ButtonExtended>& moleThere,
                     const engine::Ref<engine::GameObject>& rockThere);
    void IvyReached(engine::Collider2D* other);
    static engine::Task<> MolePressed(engine::Ref<Level220> self, Side side);
    static engine::Task<> Dig(engine::Ref<Level220> self, Side side);
    static engine::Task<bool> Help(engine::Ref<Level220> self);

    bool holeRocked_ = false;
    bool ceilingDigged_ = false;
};

}  // namespace game
