#pragma once
// Level 104: Vura's arm turned forward punches Kesmo, who tips over for 3 s. A kick of Liora's
// leg (pressed, turned up, let go) between 2 and 3 s after the punch sends him flying and wins;
// when he has tipped over without a kick he crashes and the level is lost. The help punches
// and kicks.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level104 : public LevelBase, public IHelpableLevel {
public:
    // A kick counts from this long after the punch; Kesmo has tipped over 3 s after it.
    static constexpr float kKickFrom = 2;

    engine::AudioClip basDonmesi, punch, parasutle, crash, yayiKisarken, disappearFly;
    engine::Ref<engine::Transform> vuraArm;
    engine::Ref<engine::Transform> kesmo;
    // Its transform is the leg that turns.
    engine::Ref<ButtonExtended> lioraLeg;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level104>& t);

    bool done1() const { return done1_; }
    bool done2() const { return done2_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level104> self);
    void Punch();
    void Kick();
    void Outcome();

    bool done1_ = false;
    bool done2_ = false;
    double fallStartTime_ = 0;
};

}  // namespace game
