#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/math/Random.h"

namespace app {

int RunHeadless(const RunOptions& o) {
    engine::Random::InitState(o.seed);
    engine::Engine engine;
    if (!o.dataDir.empty()) engine::Application::setPersistentDataPath(o.dataDir);
    if (!o.memoryPrefs)
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(
            std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.sqlite"));
    auto started = std::chrono::steady_clock::now();
    if (!engine::SceneManager::LoadSceneNow(o.scene)) {
        std::fprintf(stderr, "could not load scene %s\n", o.scene.c_str());
        return 1;
    }
    engine.RunSeconds(o.seconds);
    engine.Quit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("active scene: %s after %.2f simulated seconds (%.1f ms wall)\n",
                engine::SceneManager::GetActiveScene().name().c_str(), o.seconds, wall * 1000.0);
    return 0;
}

}  // namespace app
