#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace app {

struct RunOptions {
    // Simulated seconds to run; 0: until the home screen is reached (at most MaxStartSeconds).
    double seconds = 0;
    uint64_t seed = 1;
    std::string scene = "StartingScene";
    // Where the preferences live; without one a headless run keeps them in memory, as a fresh
    // install.
    std::string dataDir;
    bool memoryPrefs = false;
    // A text-table code ("jp"): the "lang" preference is set to its language before the first
    // scene; empty leaves the preference as it is.
    std::string language;
    // Where the back-end clients go: "loopback" (a loopback back end the program starts) or an
    // http:// or https:// address.
    std::string backend = "loopback";
    // Runs as on a desktop-class device (the mouse control mode); false: a phone.
    bool desktop = false;
    // An input script (app/InputScript.h) played once the home screen is up; without
    // `seconds` the run ends with its last command, wherever that leaves the game.
    std::string inputScript;
};

// The longest a run waits for the home screen.
inline constexpr double MaxStartSeconds = 120;
// The longest a run then waits, in wall milliseconds, for the back-end requests of the kit's
// start to be answered or to fail.
inline constexpr int StartWaitMs = 2000;

// The kit's start has ended: its steps have run, the back-end facade's start (the registration,
// then its services) has ended, and no request of the start is still out.
bool KitStartEnded();

// An engine on the simulated clock with the run's seed and preferences, the services booted
// and options.scene loaded; null (with the reason printed) when the scene does not load.
std::unique_ptr<engine::Engine> StartHeadless(const RunOptions& options);

// Starts the game headless on the simulated clock and runs it through the loader and the
// intro (tapping its continue button as a player would) to the home screen, or for
// options.seconds; prints where it stands at the end (the active scene and the last reached
// level). Answers the process exit code: not 0 when the start did not reach the home screen.
int RunHeadless(const RunOptions& options);

}  // namespace app
