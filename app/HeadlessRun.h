#pragma once
#include <cstdint>
#include <string>

namespace app {

struct RunOptions {
    double seconds = 10;
    uint64_t seed = 1;
    std::string scene = "StartingScene";
    std::string dataDir;
    bool memoryPrefs = false;
};

// Starts the engine on the simulated clock, loads the scene and runs it; prints where it
// stands at the end. Answers the process exit code.
int RunHeadless(const RunOptions& options);

}  // namespace app
