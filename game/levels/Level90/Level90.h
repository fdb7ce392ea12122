#pragma once
// Level 90: Drac snores and Loki laughs while two spells lie hidden. The player drags the X-ray
// viewer over the scene: near a spell its own sound plays, and right over one the spell counts
// as found. Both found, in either order, win. Cannot be lost; the help sweeps the viewer over
// both.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level90 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip horlama, lokiLaugh;
    // Dragged by its own drag component; its object carries the viewer's looped sound.
    engine::Ref<engine::Transform> xray;
    engine::Ref<engine::Transform> blueSpell, purpleSpell;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level90>& t);

    bool done1() const { return done1_; }
    bool done2() const { return done2_; }

private:
    static engine::Task<> Snore(engine::Ref<Level90> self);
    static engine::Task<bool> Help(engine::Ref<Level90> self);

    bool done1_ = false;
    bool done2_ = false;
    engine::Ref<engine::AudioSource> xrayAS_;
};

}  // namespace game
