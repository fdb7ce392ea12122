#pragma once
// Walkthroughs: a level's solution as a player plays it from a fresh scene, in the input-script
// language (app/InputScript.h), one file per scene in the assets' walkthroughs folder:
// <Scene>.walk wins the scene (it ends by waiting for "NextLevelWin"), <Scene>.lose loses it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace app {

enum class WalkthroughKind { Win, Lose };

// The file of a scene's walkthrough of that kind, or nullopt when it has none.
std::optional<std::filesystem::path> WalkthroughFile(const std::string& scene, WalkthroughKind kind = WalkthroughKind::Win);

// The scenes that have a walkthrough of that kind, by name.
std::vector<std::string> ScenesWithWalkthroughs(WalkthroughKind kind = WalkthroughKind::Win);

// Where a run finds a scene's winning walkthrough: nullopt when it has none. Throws
// InputScriptError for a walkthrough that cannot be read.
using WalkthroughSource = std::function<std::optional<InputScript>(const std::string& scene)>;
std::optional<InputScript> AssetWalkthrough(const std::string& scene);

// While it lives, a scene with a walkthrough draws its random numbers from a seed of its own
// from its load on: the run's seed mixed with the scene's name. A level whose chances its
// walkthrough counts on then plays the same on the road as from a fresh scene, whatever the
// levels before it drew, and a run still repeats exactly for its seed.
class WalkthroughSeeds {
public:
    explicit WalkthroughSeeds(uint64_t runSeed);
    ~WalkthroughSeeds();
    WalkthroughSeeds(const WalkthroughSeeds&) = delete;
    WalkthroughSeeds& operator=(const WalkthroughSeeds&) = delete;

    static uint64_t SeedOf(uint64_t runSeed, const std::string& scene);

private:
    uint64_t runSeed_;
    int listener_;
};

}  // namespace app
