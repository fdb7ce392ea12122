#pragma once
// A level that can play its own solution: the help button of bonus and logic levels and the
// skip offer's playback call it.
#include "engine/tasks/Task.h"

namespace game {

class IHelpableLevel {
public:
    virtual ~IHelpableLevel() = default;
    // Completes with true when it played a step of the solution (or all of it), false when it
    // had nothing left to play.
    virtual engine::Task<bool> GetHelp() = 0;
    // The level asks the player for coins of its own, so the level canvas offers no coin ad.
    virtual bool AsksForCoinsItself() const { return false; }
};

}  // namespace game
