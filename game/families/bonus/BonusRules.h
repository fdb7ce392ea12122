#pragma once
// What every bonus level shares: the flags that record its outcome, the step over it (the
// entry screen's miss button and the level's own help), and the wrong-move mark that puts a
// puzzle back to its start (logic puzzles show the same mark).
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Behaviour;
}

namespace game::bonus {

std::string SkippedFlag(const std::string& scene);
std::string PlayedFlag(const std::string& scene);

// Marks the current bonus level skipped, moves the reached and the played level past it,
// saves, and lets the router open what follows it.
void SkipAndMoveOn();

// The help of a bonus level: the same skip, answered with true.
engine::Task<bool> SkipAsHelp();

// Places the shared wrong-move mark under the level's object; `seconds` later the mark is gone
// and `reset` puts the puzzle back.
void WrongMove(engine::Behaviour& level, float seconds, std::function<void()> reset);

}  // namespace game::bonus
