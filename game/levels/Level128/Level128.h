#pragma once
// Level 128: each tap makes Bulk jump and land hard; the scene shakes and the ground cracks a
// stage further, three in all. With the third crack showing, a tilt of the device to either side
// breaks the columns, the billboard tips over and Loki falls: won. Cannot be lost; the help
// makes the three jumps and the break.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level128 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kTilt = 0.5f;

    engine::AudioClip hulkRoar, catlama1, catlama2, doorBreak, fall, crash;
    // Its parent is the part of the scene that shakes.
    engine::Ref<ButtonExtended> bulk;
    std::vector<engine::Ref<engine::GameObject>> cracks, billboards, columns, lokis;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level128>& t);

    bool done() const { return done_; }

private:
    void JumpUp();
    void Shake();
    void NextCrack();
    void Break();
    static engine::Task<> Jump(engine::Ref<Level128> self);
    static engine::Task<bool> Help(engine::Ref<Level128> self);

    bool done_ = false;
};

}  // namespace game
