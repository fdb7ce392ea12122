#pragma once
// Level 100: a kiss, then Liora's no. A finger held on the thought bubble for more than 1.5 s
// of game time wipes the thought away; 0.7 s later the faces change, the third figure is
// shocked, Vura hums, and the level is won. Letting go earlier does nothing. Cannot be lost;
// the help wipes the bubble away.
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

class Level100 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kHoldSeconds = 1.5f;

    engine::AudioClip kiss, lioraNono, kesmoShocked, vuraHmm;
    // Its object carries the sound that plays while it is held.
    engine::Ref<ButtonExtended> thoughtHead;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, vuraFaces, kesmoHeads;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level100>& t);

    bool pressing() const { return pressing_; }
    bool done() const { return done_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level100> self);
    void SwapFaces();

    double startTime_ = 0;
    bool pressing_ = false;
    bool done_ = false;
    engine::Ref<engine::AudioSource> aSource_;
};

}  // namespace game
