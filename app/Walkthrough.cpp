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
        if (entry.is_regular_file() && entry.path().extension() == Extension(kind))
            scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

std::optional<InputScript> AssetWalkthrough(const std::string& scene) {
    std::optional<std::filesystem::path> file = WalkthroughFile(scene);
    if (!file) return std::nullopt;
    return InputScript::Load(*file);
}

WalkthroughSeeds::WalkthroughSeeds(uint64_t runSeed) : runSeed_(runSeed) {
    listener_ = engine::SceneManager::sceneLoaded().AddListener([this](engine::Scene scene, engine::LoadSceneMode) {
        const std::string name = scene.name();
        if (WalkthroughFile(name) || WalkthroughFile(name, WalkthroughKind::Lose)) engine::Random::InitState(SeedOf(runSeed_, name));
    });
}

WalkthroughSeeds::~WalkthroughSeeds() { engine::SceneManager::sceneLoaded().RemoveListener(listener_); }

uint64_t WalkthroughSeeds::SeedOf(uint64_t runSeed, const std::string& scene) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a: the same on every machine, unlike std::hash
    for (unsigned char c : scene) h = (h ^ c) * 1099511628211ull;
    return h ^ (runSeed * 0x9E3779B97F4A7C15ull);
}

}  // namespace app
