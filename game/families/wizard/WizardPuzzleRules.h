#pragma once
// What the small wizard-series puzzles share: their help plays no solution but ends the
// puzzle with the win screen at once, once; random picks are uniform.
#include <vector>

#include "engine/math/Random.h"
#include "engine/tasks/Task.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/LevelBase.h"

namespace game::wizard {

// Opens the win screen with a win's bookkeeping unless `finished` is already set; answers
// whether it did. `finished` is the puzzle's own end flag (the level's `over` for most).
inline engine::Task<bool> WinThroughHelp(bool& finished) {
    if (finished) return engine::FromResult(false);
    finished = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    return engine::FromResult(true);
}

// An entry at a uniform random index; the list must not be empty.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
}

}  // namespace game::wizard
