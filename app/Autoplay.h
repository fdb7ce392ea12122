#pragma once
// `puzzle autoplay`: plays the game headless on the simulated clock along the road a player
// takes: from the first scene through the loader and the intro to the home screen, its play
// control (tapping away any popup in front of it), each level (by its walkthrough, see
// app/Walkthrough.h; a level without one, or every level with the skip option, as a player
// who buys the skip: the help button, then the skip offer's buy button, with coins given for
// the run, so that the level's own solution plays), the win screen's next button and the continue
// buttons of whatever screens the router opens between levels, until the router sends the
// player home at the end of the level order. No level is opened by its index: a level that
// is lost or does not end within its time ends the road, and the levels after it are "not
// reached". A walkthrough that does not win its level ends the road there too, and the table
// names the script line it had reached. A win that only the skip offer's fallback brought
// about is "forced"; errors and uncaught exceptions logged during a level show in the table.
// Prints progress while it runs and a table at the end; the exit code is not 0 unless every
// level was won, by its walkthrough or its own solution, without an error.
#include "app/HeadlessRun.h"
#include "app/AutoplayReport.h"
#include "app/Walkthrough.h"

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
    // Every level by the skip, none by its walkthrough.
    bool skipOnly = false;
    WalkthroughSource walkthroughs = AssetWalkthrough;
};

// Plays the road on an engine whose first scene is loaded, until it ends; every level of the
// order from position 1 on gets a row of `report`.
void PlayRoad(engine::Engine& engine, const AutoplayOptions& options, AutoplayReport& report);

int RunAutoplay(const AutoplayOptions& options);
CLI::App* AddAutoplayCommand(CLI::App& cli, AutoplayOptions& options);

}  // namespace app
