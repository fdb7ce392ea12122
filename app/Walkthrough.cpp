#include "app/Walkthrough.h"

#include <algorithm>
#include <system_error>

#include "engine/core/SceneManager.h"
#include "engine/io/Assets.h"
#include "engine/math/Random.h"

namespace app {
namespace {

const char* Extension(WalkthroughKind kind) { return kind == WalkthroughKind::Win ? ".walk" : ".lose"; }

}  // namespace

std::optional<std::filesystem::path> WalkthroughFile(const std::string& scene, WalkthroughKind kind) {
    std::optional<std::filesystem::path> file = engine::Assets::Resolve("walkthroughs/" + scene + Extension(kind));
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    return file;
}

std::vector<std::string> ScenesWithWalkthroughs(WalkthroughKind kind) {
    std::vector<std::string> scenes;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Root() / "walkthroughs", ec))
        // <Scene>.<label>.walk and .lose are other routes of a scene, not a scene of their own.
        if (entry.is_regular_file() && entry.path().extension() == Extension(kind) &&
            entry.path().stem().string().find('.') == std::string::npos)
            scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

std::optional<InputScript> AssetWalkthrough(const std::string& scene) {
    std::optional<std::filesystem::path> file = WalkthroughFile(scene);
    if (!file) return std::nullopt;
    return InputScript::Load(*file);
}

WalkthroughSeeds::WalkthroughSeeds() {
    listener_ = engine::SceneManager::sceneLoaded().AddListener(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { Loaded(scene.name(), mode); });
}

WalkthroughSeeds::~WalkthroughSeeds() { engine::SceneManager::sceneLoaded().RemoveListener(listener_); }

// A scene added beside the level (an overlay) leaves the level's draws alone.
void WalkthroughSeeds::Loaded(const std::string& scene, engine::LoadSceneMode mode) {
    if (WalkthroughFile(scene) || WalkthroughFile(scene, WalkthroughKind::Lose)) {
        if (!setAside_) setAside_ = RunDraws{engine::Random::seed(), engine::Random::Generator()};
        engine::Random::InitState(SeedOf(scene));
        return;
    }
    if (mode != engine::LoadSceneMode::Single || !setAside_) return;
    engine::Random::InitState(setAside_->seed);
    engine::Random::Generator() = setAside_->generator;
    setAside_.reset();
}

uint64_t WalkthroughSeeds::SeedOf(const std::string& scene) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a: the same on every machine, unlike std::hash
    for (unsigned char c : scene) h = (h ^ c) * 1099511628211ull;
    // The walkthroughs were laid out on the seeds this gives; another one would move their chances.
    return h ^ 0x9E3779B97F4A7C15ull;
}

}  // namespace app
