#pragma once
// The three forms a numbered level's GetHelp takes:
// - one step per call (IHelpInSteps levels): PlayFirstOpenStep over the level's ordered steps;
// - a whole replay: the level tweens the solving moves so its own handlers see them happen
//   (MoveOnto carries a dragged thing onto its target so the target's trigger fires);
// - the win scene, for races and arcade games that cannot be replayed: OpenWinSceneOnce.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"

namespace game {
class LevelBase;
}

namespace game::levels {

struct HelpStep {
    // Whether the step is still to be played; asked in list order.
    std::function<bool()> open;
    // Plays it. A step that waits returns a task owned by the level (a static member taking the
    // level's Ref first), so that it ends there when the scene closes; one that acts at once
    // returns nothing.
    std::function<engine::Task<>()> play;

    template <class Open, class Play>
    HelpStep(Open isOpen, Play playIt) : open(std::move(isOpen)) {
        if constexpr (std::is_void_v<std::invoke_result_t<Play&>>)
            play = [p = std::move(playIt)]() mutable {
                p();
                return engine::CompletedTask();
            };
        else
            play = std::move(playIt);
    }
};

// Plays the first open step and answers true; answers false, changing nothing, when every step
// is done.
engine::Task<bool> PlayFirstOpenStep(std::vector<HelpStep> steps);

// When the level's `over` is clear: sets it, opens the win scene (recording the win) and
// answers true. Otherwise answers false and does nothing.
bool OpenWinSceneOnce(LevelBase& level);
engine::Task<bool> OpenWinSceneOnceAsync(LevelBase& level);

// A help that waits for its own move to take effect: looks at `done` every `stepMs` of real
// time and stops when it holds (true), when the level is ending, or after `boundMs` (false), so
// a move that never lands cannot hold the skip. Ends with the level.
engine::Task<bool> PollUntil(engine::Ref<LevelBase> level, std::function<bool()> done, int stepMs, int boundMs);

// Moves `item` onto the world position of `target` in `seconds`, linear, as a drag would carry
// it; completes when it arrives. Ends with the item.
engine::Task<> MoveOnto(engine::Ref<engine::Transform> item, engine::Ref<engine::Transform> target, float seconds);

}  // namespace game::levels
