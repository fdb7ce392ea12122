#pragma once
// `puzzle autoplay`: plays the whole level order headless on the simulated clock, as a player
// who buys every skip. From the home screen each level is opened as the level map opens it;
// in the level the help button is tapped and then the skip offer's buy button, with coins
// given for the run, and the level's own solution plays; the win screen's next button, and
// the continue buttons of the screens between levels, lead on. A level that does not end
// within its time is stuck and the next one is opened from the map. Prints a progress line
// while it runs and a table at the end; the exit code is not 0 when any level was not won.
#include "app/HeadlessRun.h"

namespace CLI {
class App;
}

namespace app {

struct AutoplayOptions {
    RunOptions run;
    // Coins the player holds for the run; 0: enough for a skip of every level.
    int coins = 0;
    // Simulated seconds a level may take before it counts as stuck.
    double levelSeconds = 120;
    bool progress = true;
};

int RunAutoplay(const AutoplayOptions& options);
CLI::App* AddAutoplayCommand(CLI::App& cli, AutoplayOptions& options);

}  // namespace app
