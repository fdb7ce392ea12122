#pragma once
// Walkthroughs: a level's solution as a player plays it from a fresh scene, in the input-script
// language (app/InputScript.h), one file per scene in the assets' walkthroughs folder:
// <Scene>.walk wins the scene (it ends by waiting for "NextLevelWin"), <Scene>.lose loses it,
// <Scene>.nowin plays a wrong move and must end without a win. A scene may have more of each
// kind, labelled: <Scene>.<label>.walk, .lose or .nowin, the label of lowercase letters,
// digits and '-' (a scene name holds no dot). The plain <Scene>.walk is the one a run plays.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/SceneManager.h"

namespace app {

enum class WalkthroughKind { Win, Lose, NoWin };

struct WalkthroughEntry {
    std::string scene;
    std::string label;  // empty for the scene's plain walkthrough of its kind
    WalkthroughKind kind = WalkthroughKind::Win;
    std::filesystem::path file;
};

// The file of a scene's plain walkthrough of that kind, or nullopt when it has none.
std::optional<std::filesystem::path> WalkthroughFile(const std::string& scene, WalkthroughKind kind = WalkthroughKind::Win);

// What a file name of the walkthroughs folder stands for; nullopt for a name not of the form
// <Scene>[.<label>].walk|lose|nowin.
std::optional<WalkthroughEntry> WalkthroughNamed(const std::string& fileName);

// The file names of the walkthroughs folder, sorted: those WalkthroughNamed refuses among them.
std::vector<std::string> WalkthroughFileNames();

// The walkthroughs of that kind, labelled ones among them, by scene and then label.
std::vector<WalkthroughEntry> Walkthroughs(WalkthroughKind kind);

// Where a run finds a scene's winning walkthrough: nullopt when it has none. Throws
// InputScriptError for a walkthrough that cannot be read.
using WalkthroughSource = std::function<std::optional<InputScript>(const std::string& scene)>;
std::optional<InputScript> AssetWalkthrough(const std::string& scene);

// While it lives, a scene with a walkthrough draws its random numbers from a seed of its own
// from its load on, made from the scene's name alone. A level whose chances its walkthrough
// counts on then plays the same on the road as from a fresh scene, whatever the levels before
// it drew and whatever the run's seed. The run's own draws are set aside meanwhile and go on
// where they stopped at the next scene without a walkthrough, so the run's seed still decides
// the road between the levels, and a run repeats exactly for its seed.
class WalkthroughSeeds {
public:
    WalkthroughSeeds();
    ~WalkthroughSeeds();
    WalkthroughSeeds(const WalkthroughSeeds&) = delete;
    WalkthroughSeeds& operator=(const WalkthroughSeeds&) = delete;

    static uint64_t SeedOf(const std::string& scene);

private:
    void Loaded(const std::string& scene, engine::LoadSceneMode mode);

    struct RunDraws {
        uint64_t seed;
        std::mt19937_64 generator;
    };
    std::optional<RunDraws> setAside_;
    int listener_;
};

}  // namespace app
