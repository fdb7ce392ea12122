#pragma once
// The tilt level: once the block has been dragged away, tilting the device sideways sets the
// ball rolling, and 1.8 s later it knocks the man over. A player who grabbed the block but did
// not solve the level 10 s later is shown a phone that turns.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class LevelTricky1 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip blip, crash;
    // At rest (0) and rolling (1); the rolling ball carries its own sound source.
    std::vector<engine::Ref<engine::GameObject>> balls;
    // Standing (0) and hit (1).
    std::vector<engine::Ref<engine::GameObject>> mans;
    engine::Ref<engine::Transform> block, turnPhone;
    engine::Ref<engine::Image> arrow;

    // The scene calls it at the start of every drag of the block.
    void BlockBeginDrag();
    engine::Task<bool> GetHelp() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky1>& t);

    bool isDone() const { return done; }

private:
    void Roll();
    void Hit();
    static engine::Task<> Hint(engine::Ref<LevelTricky1> self);

    bool blockGone = false;
    bool done = false;
    bool blipPlayed = false;
};

}  // namespace game
