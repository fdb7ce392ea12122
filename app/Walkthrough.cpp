#include "app/Walkthrough.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Assets.h"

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

}  // namespace app
