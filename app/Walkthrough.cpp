/*
 * Finds walkthrough files by scene, kind and label, and gives scenes that have a plain one a fixed
 * random seed. The file name carries all the information, so the lookups and the listing share one
 * table of extensions. WalkthroughSeeds works apart from the listing: it listens for scene loads
 * and swaps the random generator's state in and out.
 */
#include "app/Walkthrough.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Assets.h"
#include "engine/math/Random.h"

namespace app {
namespace {

// Read both ways, from kind to extension and back. No extension is the ending of another, so the
// order of the entries does not matter.
constexpr std::pair<WalkthroughKind, std::string_view> kExtensions[] = {
    {WalkthroughKind::Win, ".walk"}, {WalkthroughKind::Lose, ".lose"}, {WalkthroughKind::NoWin, ".nowin"}};

std::string Extension(WalkthroughKind kind) {
    for (const auto& [k, extension] : kExtensions)
        if (k == kind) return std::string(extension);
    return {};
}

bool IsLabel(std::string_view label) {
    return !label.empty() && std::all_of(label.begin(), label.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::filesystem::path Folder() { return engine::Assets::Root() / "walkthroughs"; }

}  // namespace

std::optional<std::filesystem::path> WalkthroughFile(const std::string& scene, WalkthroughKind kind) {
    std::optional<std::filesystem::path> file = engine::Assets::Resolve("walkthroughs/" + scene + Extension(kind));
    // With an error code, a file that cannot be examined counts as none instead of throwing.
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    return file;
}

std::optional<WalkthroughEntry> WalkthroughNamed(const std::string& fileName) {
    for (const auto& [kind, extension] : kExtensions) {
        if (!fileName.ends_with(extension)) continue;
        std::string_view stem(fileName.data(), fileName.size() - extension.size());
        // The first dot parts scene from label: "Level12.fast.walk" gives Level12 and fast.
        size_t dot = stem.find('.');
        WalkthroughEntry entry{std::string(stem.substr(0, dot)), {}, kind, Folder() / fileName};
        if (dot != std::string_view::npos) entry.label = std::string(stem.substr(dot + 1));
        // Refuses ".walk" (no scene), "Level12..walk" (a dot but no label) and "Level12.a.b.walk"
        // (a dot inside the label).
        if (entry.scene.empty() || (dot != std::string_view::npos && !IsLabel(entry.label))) return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

std::vector<std::string> WalkthroughFileNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that does not exist yields an empty list, since the error code keeps the iterator
    // from throwing.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<WalkthroughEntry> Walkthroughs(WalkthroughKind kind) {
    std::vector<WalkthroughEntry> entries;
    for (const std::string& name : WalkthroughFileNames())
        if (std::optional<WalkthroughEntry> entry = WalkthroughNamed(name); entry && entry->kind == kind)
            entries.push_back(std::move(*entry));
    // Sorting by file name would not do: here the empty label puts a scene's plain walkthrough
    // before its labelled ones.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return std::tie(a.scene, a.label) < std::tie(b.scene, b.label); });
    return entries;
}

std::optional<InputScript> AssetWalkthrough(const std::string& scene) {
    std::optional<std::filesystem::path> file = WalkthroughFile(scene);
    if (!file) return std::nullopt;
    return InputScript::Load(*file);
}

WalkthroughSeeds::WalkthroughSeeds() {
    // The listener holds `this`, which is why the class cannot be copied and the destructor
    // removes it.
    listener_ = engine::SceneManager::sceneLoaded().AddListener(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { Loaded(scene.name(), mode); });
}

// An engine that ended first took its scene events, this listener among them, with it.
WalkthroughSeeds::~WalkthroughSeeds() {
    if (engine::Engine::Current()) engine::SceneManager::sceneLoaded().RemoveListener(listener_);
}

// A scene added beside the level (an overlay) leaves the level's draws alone.
void WalkthroughSeeds::Loaded(const std::string& scene, engine::LoadSceneMode mode) {
    // Only plain files count; a scene with nothing but labelled walkthroughs keeps the run's
    // draws.
    if (WalkthroughFile(scene) || WalkthroughFile(scene, WalkthroughKind::Lose) || WalkthroughFile(scene, WalkthroughKind::NoWin)) {
        // Saved only once: with two walkthrough scenes in a row, a second save would replace the
        // run's draws with those of the first scene.
        if (!setAside_) setAside_ = RunDraws{engine::Random::seed(), engine::Random::Generator()};
        engine::Random::InitState(SeedOf(scene));
        return;
    }
    if (mode != engine::LoadSceneMode::Single || !setAside_) return;
    engine::Random::InitState(setAside_->seed);
    // Put back after the seed, so that the draws resume where they stopped and not at the seed's
    // beginning.
    engine::Random::Generator() = setAside_->generator;
    setAside_.reset();
}

uint64_t WalkthroughSeeds::SeedOf(const std::string& scene) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a: the same on every machine, unlike std::hash
    // The unsigned type keeps bytes above 127 from being sign-extended, which would change the
    // hash between platforms.
    for (unsigned char c : scene) h = (h ^ c) * 1099511628211ull;
    // The walkthroughs were laid out on the seeds this gives; another one would move their chances.
    return h ^ 0x9E3779B97F4A7C15ull;
}

}  // namespace app
