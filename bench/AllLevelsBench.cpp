// The level map opened: "AllLevels" loaded and its first frame run, which builds one node per
// level-order entry from index 1 on and places the character and the logic button. Goal: at
// most 5 ms of wall time (the median opening) in Release, with the game's level order and
// with one of 330 entries, which fills every slot of the map and overflows it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Goal.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/localization/Strings.h"
#include "game/meta/MapScript.h"
#include "game/services/ServicesStartup.h"
#include "platform/StandIns.h"
#include "support/ServicesFixture.h"

namespace {

constexpr int kLongOrder = 330;

std::string LongOrder() {
    std::string order = R"(["Intro")";
    for (int i = 1; i < kLongOrder; ++i) order += ", \"Level" + std::to_string(i) + "\"";
    return order + "]";
}

void BM_OpenLevelMap(benchmark::State& state) {
    bool full = state.range(0) != 0;
    platform::StandIns::ResetForTests();
    test::ResetGameServices();
    game::Strings::ResetForTests();
    game::DataManager::ResetForTests();
    game::SceneTransitionManager::ResetForTests();
    engine::Resources::ClearOverrides();
    if (full) engine::Resources::Override("level_order", LongOrder());
    {
        engine::Engine engine;
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        game::ServicesStartup::BeforeFirstScene();
        game::DataManager::playerData().SetLastReachedLevel(full ? 200 : 10);
        // Texts, tables and the scene file read once, as in the game after start-up.
        engine::SceneManager::LoadSceneNow("AllLevels");
        engine.Frame();
        int nodes = 0, slots = 0;
        std::vector<double> times;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            engine::SceneManager::LoadSceneNow("AllLevels");
            engine.Frame();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            state.PauseTiming();
            auto* map = engine::SceneManager::GetActiveScene().GetRootGameObjects().back()->GetComponent<game::MapScript>();
            nodes = 0;
            slots = map ? map->positionsParent->childCount() : 0;
            for (int i = 1; map && i < game::DataManager::GetLevelOrderCount(); ++i) nodes += map->NodeAt(i) != nullptr;
            state.ResumeTiming();
        }
        // Entries past the map's last slot get no node.
        if (slots == 0 || nodes != std::min(game::DataManager::GetLevelOrderCount() - 1, slots))
            state.SkipWithError("not every node was built");
        state.counters["nodes"] = nodes;
        std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
        bench::ReportAtMost(state, "ms", times[times.size() / 2], 5);
        engine.Quit();
    }
    engine::PlayerPrefs::Use(nullptr);
    engine::Resources::ClearOverrides();
    state.SetLabel(full ? "330 entries" : "the game's level order");
}
BENCHMARK(BM_OpenLevelMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
