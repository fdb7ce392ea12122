// The level map opened: "AllLevels" loaded and its first frame run, which builds one node per
// level-order entry from index 1 on and places the character and the logic button. Goal: at
// most 5 ms of wall time in Release, with the game's level order and with one that fills
// every slot of the map.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "game/core/localization/Strings.h"
#include "game/meta/MapScript.h"
#include "game/services/ServicesStartup.h"
#include "platform/StandIns.h"
#include "support/ServicesFixture.h"

namespace {

std::string FullOrder() {
    std::string order = R"(["Intro")";
    for (int i = 1; i <= game::MapScript::WeddingLevel; ++i) order += ", \"Level" + std::to_string(i) + "\"";
    return order + "]";
}

void BM_OpenLevelMap(benchmark::State& state) {
    bool full = state.range(0) != 0;
    engine::Log::SetOutputEnabled(false);
    platform::StandIns::ResetForTests();
    test::ResetGameServices();
    game::Strings::ResetForTests();
    game::DataManager::ResetForTests();
    game::SceneTransitionManager::ResetForTests();
    engine::Resources::ClearOverrides();
    if (full) engine::Resources::Override("level_order", FullOrder());
    {
        engine::Engine engine;
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        game::ServicesStartup::BeforeFirstScene();
        game::DataManager::playerData().SetLastReachedLevel(full ? 200 : 10);
        // Texts, tables and the scene file read once, as in the game after start-up.
        engine::SceneManager::LoadSceneNow("AllLevels");
        engine.Frame();
        int nodes = 0;
        for (auto _ : state) {
            engine::SceneManager::LoadSceneNow("AllLevels");
            engine.Frame();
            state.PauseTiming();
            auto* map = engine::SceneManager::GetActiveScene().GetRootGameObjects().back()->GetComponent<game::MapScript>();
            nodes = 0;
            for (int i = 1; map && i < game::DataManager::GetLevelOrderCount(); ++i) nodes += map->NodeAt(i) != nullptr;
            state.ResumeTiming();
        }
        if (nodes != game::DataManager::GetLevelOrderCount() - 1) state.SkipWithError("not every node was built");
        state.counters["nodes"] = nodes;
        engine.Quit();
    }
    engine::PlayerPrefs::Use(nullptr);
    engine::Resources::ClearOverrides();
    state.SetLabel(full ? "every slot filled" : "the game's level order");
}
BENCHMARK(BM_OpenLevelMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
