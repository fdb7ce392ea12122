// The start of the game on the simulated clock: from "StartingScene" through the loader to an
// active home screen, with the service kit's eight start-up steps run by the scene's start-up
// component on the stand-ins (the back-end facade against a loopback back end), for a
// returning player and for a fresh install (who skips the intro at once). Goals: at most 50 ms
// of wall time (the median start), and at most 64 MB of memory at the start's own peak (the
// peak resident size during a start above the size before it, not the process's lifetime peak).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Goal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/io/Application.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/localization/Strings.h"
#include "game/services/ServicesStartup.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/AdMobAdRequests.h"
#include "kit/ads/AdmobOnlyAdMediation.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendAddress.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/consent/DoNotSell.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "kit/social/FacebookService.h"
#include "kit/startup/AppInitializer.h"
#include "loopback/LoopbackBackend.h"
#include "platform/Attribution.h"
#include "platform/SecureKeyStore.h"
#include "platform/StandIns.h"
#include "support/ServicesFixture.h"

namespace {

// The kernel's peak resident size of the process, which ResetPeak starts again from the
// current size; 0 where it cannot be read.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    return 0;
}
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

void ForgetTheKit() {
    kit::ZelvoApi::ResetForTests();
    kit::ApiUtil::ResetForTests();
    kit::ZelvoConfig::ResetForTests();
    kit::RoutineHost::ResetForTests();
    kit::ZelvoThirdPartyInitiator::ResetForTests();
    kit::DoNotSell::ResetForTests();
    kit::ZelvoGdprManager::ResetForTests();
    kit::AdjustAdapter::ResetForTests();
    kit::ZelvoUserSegmentationService::ResetForTests();
    kit::ZelvoUserSegmentationConfig::ResetForTests();
    kit::FacebookService::ResetForTests();
    kit::ZelvoLoggingCollector::ResetForTests();
    kit::LogDeliveryService::ResetForTests();
    kit::AppInitializer::ResetForTests();
    kit::ZelvoAdService::ResetForTests();
    kit::AdmobOnlyAdMediation::ResetForTests();
    kit::AdMediationFactory::ResetForTests();
    kit::AbstractAdMediation::ResetForTests();
    kit::ZelvoAdServiceConfig::ResetForTests();
    kit::AdBlockHelper::ResetForTests();
    kit::AdMobAdRequests::ResetForTests();
}

void ForgetTheLastRun() {
    platform::StandIns::ResetForTests();
    test::ResetGameServices();
    ForgetTheKit();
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

// Every step of the kit's start-up has ended.
bool KitStarted() {
    auto ads = kit::ZelvoThirdPartyInitiator::GetSdkResult("AdManager");
    return ads && !kit::ZelvoThirdPartyInitiator::IsInitializing() &&
           ads->State != kit::SdkInitializationState::Pending && ads->State != kit::SdkInitializationState::Initializing;
}

// One start of the game; answers whether it reached the home screen with the kit started.
bool StartToHome(bool freshInstall) {
    ForgetTheLastRun();
    engine::Engine engine;
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
    platform::Attribution::SetAdid("bench-adid");
    if (!freshInstall) game::DataManager::playerData().SetLastReachedLevel(1);
    game::ServicesStartup::BeforeFirstScene();
    if (!engine::SceneManager::LoadSceneNow("StartingScene")) return false;
    kit::ThreadDispatcher::Init();
    bool skipped = false;
    auto done = [&] {
        if (freshInstall && !skipped && engine::SceneManager::GetActiveScene().name() == "Intro")
            if (engine::GameObject* skip = engine::GameObject::Find("Canvas/SkipButton")) {
                engine::InputDriver().StartTap(engine::InputDriver::ScreenPointOf(skip));
                skipped = true;
            }
        return AtHome() && KitStarted();
    };
    bool home = engine.RunUntil(done, 60);
    // The facade's registration runs on a worker of its own; it ends before the next start.
    kit::ZelvoApi::ResetForTests();
    engine.Quit();
    return home;
}

// Runs `start` once per iteration with the kit pointed at a loopback back end and a data folder
// of its own.
template <class Start>
void WithBackend(benchmark::State& state, Start start) {
    loopback::LoopbackBackend server;
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("startup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    engine::Application::setPersistentDataPath(dir);
    platform::SecureKeyStore::SetFolder(dir);
    kit::BackendAddress::PointAt(server.BaseUrl());
    for (auto _ : state)
        if (!start()) state.SkipWithError("the start did not reach the home screen with the kit started");
    ForgetTheLastRun();
    platform::SecureKeyStore::ResetForTests();
    std::filesystem::remove_all(dir);
}

void BM_StartupToHome(benchmark::State& state) {
    bool fresh = state.range(0) != 0;
    std::vector<double> times;
    WithBackend(state, [&] {
        auto t0 = std::chrono::steady_clock::now();
        bool home = StartToHome(fresh);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        return home;
    });
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    if (!times.empty()) bench::ReportAtMost(state, "ms", times[times.size() / 2], 50);
    state.SetLabel(fresh ? "fresh install, intro skipped" : "returning player");
}
BENCHMARK(BM_StartupToHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The highest peak of a fresh install's start above what the process held before it (earlier
// benchmarks leave memory behind that the start does not use).
void BM_StartupPeakMemory(benchmark::State& state) {
    double peak = 0;
    bool measured = true;
    WithBackend(state, [&] {
        measured = ResetPeak() && measured;
        double before = ResidentMegabytes();
        bool home = StartToHome(true);
        peak = std::max(peak, PeakMegabytes() - before);
        return home;
    });
    if (!measured || peak <= 0) state.SkipWithError("the peak resident size cannot be read or reset here");
    bench::ReportAtMost(state, "MB", peak, 64);
}
BENCHMARK(BM_StartupPeakMemory)->Iterations(bench::Rounds(5))->Unit(benchmark::kMillisecond);

}  // namespace
