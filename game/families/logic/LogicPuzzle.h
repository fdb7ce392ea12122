#pragma once
// What every logic puzzle shares. A puzzle is a plain component beside the scene's
// LogicPuzzleUI; it has no win, loss or restart of its own:
// - solved: it calls ClosingStep(), which places the correct mark under the puzzle's object
//   and, PassDelay seconds of game time later, tells the frame LevelPassed();
// - a wrong answer: WrongAnswer(reset) shows the wrong mark for WrongMarkSeconds, then reset();
// - its help (GetHelp) opens the frame's free-skip popup; a skip moves on as a solution would,
//   with nothing played.
// The frame passes once per scene, so a late closing step after a skip changes nothing.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"

namespace game {

class LogicPuzzle : public engine::Behaviour, public IHelpableLevel {
public:
    static constexpr float PassDelay = 1;
    static constexpr float WrongMarkSeconds = 1;

    engine::Task<bool> GetHelp() override;

    // The closing step began (the correct mark is shown).
    bool isClosing() const { return closing_; }

protected:
    // Once per puzzle; later calls change nothing.
    void ClosingStep();
    void WrongAnswer(std::function<void()> reset);

private:
    bool closing_ = false;
};

}  // namespace game
