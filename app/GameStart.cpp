#include "app/GameStart.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/DataFolderSession.h"
#include "app/DeviceNetwork.h"
#include "app/FreshDataFolder.h"
#include "app/LanguageOption.h"
#include "app/ProgramBackend.h"
#include "app/ServicesBoot.h"
#include "app/StudioRemoteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/math/Random.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/LevelStart.h"

namespace app {
namespace {

// A scene opened directly, not through the start-up scene, has the persistent audio manager
// that scene makes: its sounds play, and an input script's expectations hear them.
void StartAudioManager(const std::string& firstScene) {
    if (firstScene == "StartingScene" || game::AudioManager::instance()) return;
    const engine::Scene kept(engine::Engine::Get().scenes().dontDestroyHandle);
    engine::GameObject::CreateIn(kept, "AudioManager")->AddComponent<game::AudioManager>();
}

}  // namespace

std::unique_ptr<engine::Engine> StartGame(const RunOptions& o, std::unique_ptr<engine::Clock> clock,
                                          const std::filesystem::path& sceneFile, const std::function<void()>& beforeFirstScene) {
    // As StartHeadless does, on the given clock, with a scene file as the first scene when
    // one is given.
    engine::Random::InitState(o.seed);
    auto engine = std::make_unique<engine::Engine>(std::move(clock));
    if (o.memoryPrefs) {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        UseFreshDataFolder();
    } else {
        if (!o.dataDir.empty()) engine::Application::setPersistentDataPath(o.dataDir);
        if (!DataFolderSession::TakeForStart(engine::Application::persistentDataPath())) return nullptr;
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(
            std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.sqlite"));
    }
    engine::Log::SetOutputEnabled(false);
    if (!ApplyLanguageOption(o.language)) return nullptr;
    ApplyDesktopOption(o);
    if (!StartBackend(o.backend)) return nullptr;
    FollowDeviceNetwork();
    BootServices();
    // A game played (not the headless runs, whose speed the gate's real-time checks would not
    // keep up with) meets the studio's remote values.
    PublishStudioRemoteConfig(BackendAddress());
    std::string scene = o.scene;
    if (!sceneFile.empty()) {
        try {
            scene = RegisterSceneFile(sceneFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return nullptr;
        }
    }
    game::LevelStart::TakeDirectlyOpened(scene);
    StartAudioManager(scene);
    if (beforeFirstScene) beforeFirstScene();
    if (!LoadFirstScene(scene)) return nullptr;
    AfterFirstScene();
    return engine;
}

bool LoadFirstScene(const std::string& scene) {
    engine::LogCapture capture;
    if (engine::SceneManager::LoadSceneNow(scene)) return true;
    // The engine's error line has the loader's precise reason; say it again with the verdict.
    std::string reason;
    for (const engine::LogEntry& e : capture.Entries())
        if (e.type != engine::LogType::Log) reason = e.message;
    std::string prefix = "Scene '" + scene + "' failed to load: ";
    if (reason.rfind(prefix, 0) == 0) reason.erase(0, prefix.size());
    std::fprintf(stderr, "could not load scene %s%s%s\n", scene.c_str(), reason.empty() ? "" : ": ", reason.c_str());
    return false;
}

std::string RegisterSceneFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the scene file " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::string name = file.stem().string();
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object())
        if (auto it = doc.find("scene"); it != doc.end() && it->is_string()) name = it->get<std::string>();
    engine::SceneManager::RegisterSceneText(name, std::move(text));
    return name;
}

}  // namespace app
