#pragma once
// Level 210: two rows of five slimes turn like carousels, one place per swipe, and another
// swipe swaps the two slimes at the rows' swap spots. An upper row all red or all blue wins:
// the slimes laugh, walk off, and the level is won. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level210 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kRow = 5;
    static constexpr int kSettleMs = 600;
    static constexpr int kHelpPauseMs = 700;

    engine::AudioClip move, appear, slimesLaugh, disappear;
    // Options 0, 2 and 3 turn the row, option 1 swaps.
    engine::Ref<SwipeableItem> up;
    std::vector<engine::Ref<engine::Transform>> upSlimes;
    engine::Ref<SwipeableItem> down;
    std::vector<engine::Ref<engine::Transform>> downSlimes;
    std::vector<engine::Ref<engine::GameObject>> explisions;
    bool upMoving = false;
    bool replacing = false;
    bool downMoving = false;
    int upReplaceIndex = 0;
    int downReplaceIndex = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level210>& t);

private:
    void Wire(SwipeableItem& area, bool upper);
    static engine::Task<> Turn(engine::Ref<Level210> self, bool upper);
    static engine::Task<> Replace(engine::Ref<Level210> self);
    bool UpperRowOfOneColour() const;
    static engine::Task<> Celebrate(engine::Ref<Level210> self);
    static engine::Task<> Explosions(engine::Ref<Level210> self);
    // Turns a row until its swap spot holds `target`, at most once round, stopping as soon as
    // the level is decided (a swap that already won blocks every turn).
    static engine::Task<> TurnUntil(engine::Ref<Level210> self, bool upper, int target);
    static engine::Task<bool> Help(engine::Ref<Level210> self);
};

}  // namespace game
