#pragma once
// What the four action games share: help ends the level as a win at once (there is no
// solution to show), and a loss shows the run's wrong-move mark and, after RestartDelay of game
// time, plays the same action level again through the scene router.
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class ActionLevel : public LevelBase, public IHelpableLevel {
public:
    static constexpr float RestartDelay = 1.5f;

    // Wins at once; answers false, as nothing was played.
    engine::Task<bool> GetHelp() override;

    // A loss is under way: its restart is pending.
    bool HasCrashed() const { return crashed_; }

    static void Describe(engine::TypeBuilder<ActionLevel>& t);

protected:
    using LevelBase::Res;
    // The loss: the wrong-move mark under `markParent` (the level's own object when null), the
    // failure for analytics and the restart. Once per scene.
    void Res(engine::Transform* markParent = nullptr);

private:
    void PlaceWrongMark(engine::Transform* parent);
    void DisableHelp();
    bool crashed_ = false;
};

}  // namespace game
