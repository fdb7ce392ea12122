// The start of the game on the simulated clock: from "StartingScene" through the loader to an
// active home screen, for a returning player and for a fresh install (who skips the intro at
// once). Goal: at most 50 ms of wall time and 64 MB of peak memory (the process's peak
// resident size, reported as peak_MB).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "game/core/hints/SkipLevelPanel.h"
#include "game/core/level/LevelBase.h"
#include "game/core/localization/Strings.h"
#include "game/services/ServicesStartup.h"
#include "platform/AdNetwork.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "platform/StandIns.h"
#include "support/ServicesFixture.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ForgetTheLastRun() {
    platform::StandIns::ResetForTests();
    test::ResetGameServices();
    game::Strings::ResetForTests();
    game::DataManager::ResetForTests();
    game::SceneTransitionManager::ResetForTests();
    game::LevelBase::ResetForTests();
    game::SkipLevelPanel::ResetForTests();
}

bool AtHome() {
    return engine::SceneManager::GetActiveScene().name() == "Home" &&
           !engine::SceneManager::GetSceneByName("StartingScene").IsValid();
}

// One start of the game; answers whether it reached the home screen.
bool StartToHome(bool freshInstall) {
    ForgetTheLastRun();
    engine::Engine engine;
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
    if (!freshInstall) game::DataManager::playerData().SetLastReachedLevel(1);
    game::ServicesStartup::BeforeFirstScene();
    engine::Forget([]() -> engine::Task<> { co_await kit::ZelvoFirebaseService::InitializeAsync(); }(), "firebase start");
    platform::AdNetwork::Initialize();
    if (!engine::SceneManager::LoadSceneNow("StartingScene")) return false;
    bool skipped = false;
    auto done = [&] {
        if (freshInstall && !skipped && engine::SceneManager::GetActiveScene().name() == "Intro")
            if (engine::GameObject* skip = engine::GameObject::Find("Canvas/SkipButton")) {
                engine::InputDriver().StartTap(engine::InputDriver::ScreenPointOf(skip));
                skipped = true;
            }
        return AtHome();
    };
    bool home = engine.RunUntil(done, 60);
    engine.Quit();
    return home;
}

void BM_StartupToHome(benchmark::State& state) {
    bool fresh = state.range(0) != 0;
    engine::Log::SetOutputEnabled(false);
    for (auto _ : state)
        if (!StartToHome(fresh)) state.SkipWithError("the start did not reach the home screen");
    ForgetTheLastRun();
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetLabel(fresh ? "fresh install, intro skipped" : "returning player");
}
BENCHMARK(BM_StartupToHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
