#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DataFolderSession.h"
#include "app/DeviceNetwork.h"
#include "app/FreshDataFolder.h"
#include "app/GameStart.h"
#include "app/InputScript.h"
#include "app/LanguageOption.h"
#include "app/Player.h"
#include "app/ProgramBackend.h"
#include "app/ServicesBoot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/math/Random.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/meta/LevelStart.h"
#include "game/services/ProgressSyncService.h"
#include "kit/backend/StartRequests.h"
#include "kit/startup/AppInitializer.h"

namespace app {

bool KitStartEnded() {
    const kit::AppInitializer* init = kit::AppInitializer::instance();
    if (init && !init->Sequence().IsCompleted()) return false;
    return !kit::StartRequests::AnyPending();
}

std::unique_ptr<engine::Engine> StartHeadless(const RunOptions& o) {
    engine::Random::InitState(o.seed);
    auto engine = std::make_unique<engine::Engine>();
    const bool inMemory = o.memoryPrefs || o.dataDir.empty();
    if (inMemory) UseFreshDataFolder();
    else engine::Application::setPersistentDataPath(o.dataDir);
    if (!inMemory && !DataFolderSession::TakeForStart(engine::Application::persistentDataPath())) return nullptr;
    // The back end opens its database while the player's store opens its own.
    BeginBackendStart(o.backend);
    if (inMemory) {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
    } else {
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(
            std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.sqlite"));
    }
    // The loader switches the engine's log output off at its first frame; the lines the
    // persistent objects write while they are created would only garble the run's own output.
    engine::Log::SetOutputEnabled(false);
    if (!ApplyLanguageOption(o.language)) return nullptr;
    ApplyDesktopOption(o);
    if (!FinishBackendStart()) return nullptr;
    FollowDeviceNetwork();
    BootServices();
    game::LevelStart::TakeDirectlyOpened(o.scene);
    if (!LoadFirstScene(o.scene)) return nullptr;
    AfterFirstScene();
    return engine;
}

namespace {

bool AtHome() {
    return engine::SceneManager::GetActiveScene().name() == "Home" &&
           !engine::SceneManager::GetSceneByName("StartingScene").IsValid();
}

// A signed-in player's first comparison with the cloud has ended, and what it restored is shown.
bool CloudSettled() {
    if (game::ProgressSyncService::IsStartupCheckPending()) return false;
    const game::ProgressSyncService* sync = game::ProgressSyncService::Instance();
    return !sync || !(sync->restorePending() || sync->syncInProgress());
}

// Frames go on until the kit's start has ended: what the back end answered (the registration's
// account above all) is then stored, and the next session finds it. While a request runs on
// another thread the next frame waits for its answer, 2 ms at most, so that the simulated clock
// does not outrun it; it runs as soon as the answer is posted rather than after a fixed pause.
// A back end that does not answer holds the run StartWaitMs of wall time at most, from when it
// serves. Tells how each request of the start ended.
void AwaitKitStart(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    auto bound = Clock::now() + std::chrono::milliseconds(StartWaitMs);
    bool ended = KitStartEnded();
    while (!ended && (Clock::now() < bound || BackendStarting()) && !engine::Application::quitRequested()) {
        if (BackendStarting()) bound = Clock::now() + std::chrono::milliseconds(StartWaitMs);
        engine::MainThreadDispatcher::WaitWhileWorking(std::min(bound, Clock::now() + std::chrono::milliseconds(2)));
        engine.Frame();
        ended = KitStartEnded();
    }
    std::printf("back-end start: %s%s\n", kit::StartRequests::Summary().c_str(),
                ended ? "" : "; the start had not ended when the wait reached its bound");
}

}  // namespace

int RunHeadless(const RunOptions& o) {
    auto started = std::chrono::steady_clock::now();
    std::optional<InputScript> script;
    try {
        if (!o.inputScript.empty()) script = InputScript::Load(o.inputScript);
    } catch (const InputScriptError& e) {
        std::fprintf(stderr, "run: %s\n", e.what());
        return 1;
    }
    std::unique_ptr<engine::Engine> engine = StartHeadless(o);
    if (!engine) return 1;
    bool played = false;
    double limit = o.seconds > 0 ? o.seconds : MaxStartSeconds;
    double start = engine::Time::realtimeSinceStartupAsDouble();
    auto elapsed = [&] { return engine::Time::realtimeSinceStartupAsDouble() - start; };
    while (elapsed() < limit && !engine::Application::quitRequested()) {
        const bool ready = AtHome() && CloudSettled();
        if (ready && script && !played) {
            played = true;
            try {
                script->Run();
            } catch (const InputScriptError& e) {
                std::fprintf(stderr, "run: %s\n", e.what());
                engine->Quit();
                return 1;
            }
            if (o.seconds <= 0) break;
            continue;
        }
        if (o.seconds <= 0 && ready) break;
        if (!Player::PassIntro()) engine->Frame();
    }
    double simulated = elapsed();
    bool home = AtHome();
    int reached = game::DataManager::playerData().LastReachedLevel();
    std::string scene = engine::SceneManager::GetActiveScene().name();
    double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    AwaitKitStart(*engine);
    engine->Quit();
    std::printf("active scene: %s, LastReachedLevel: %d, after %.2f simulated seconds (%.1f ms wall)\n",
                scene.c_str(), reached, simulated, wall);
    if (o.seconds <= 0 && !home && !played) {
        std::fprintf(stderr, "the start did not reach the home screen within %.0f simulated seconds\n", limit);
        return 1;
    }
    return 0;
}

}  // namespace app
