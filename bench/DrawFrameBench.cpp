// One frame of the window's work on the busiest scene, the level map (over 500 graphics): the
// game's frame, then drawing it with the pictures of the sprite catalogue. Drawing goes to the
// software renderer at a quarter of the screen's size, so that the figure is the frame's
// processor work (what the window's GPU renderer also does) rather than filling pixels; the
// full-size run shows the software fill on top. Goal: the game's frame and drawing together at
// most 2 ms; printed beside it: the frame's ratio to that goal (at most 1 meets it) and the
// ratio of the whole frame to the game's frame alone.
#include <benchmark/benchmark.h>

#include "Goal.h"

#include <chrono>
#include <memory>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/Renderer.h"
#include "app/render/SoftwareTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/ServicesStartup.h"
#include "platform/StandIns.h"
#include "support/ServicesFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 2.0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_DrawBusiestScene(benchmark::State& state) {
    int percent = static_cast<int>(state.range(0));
    engine::Log::SetOutputEnabled(false);
    app::Sdl().SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    platform::StandIns::ResetForTests();
    test::ResetGameServices();
    game::Strings::ResetForTests();
    game::DataManager::ResetForTests();
    game::SceneTransitionManager::ResetForTests();
    engine::Resources::ClearOverrides();
    {
        engine::Engine engine;
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        game::ServicesStartup::BeforeFirstScene();
        game::DataManager::playerData().SetLastReachedLevel(game::DataManager::GetLevelOrderCount() - 1);
        engine::SceneManager::LoadSceneNow("AllLevels");
        engine.RunFrames(3);
        app::render::FontLibrary fonts;
        app::render::SoftwareTarget target(1080 * percent / 100, 1920 * percent / 100);
        app::render::Renderer renderer(target.renderer(), fonts, target.pixelFormat());
        auto vp = app::render::Viewport::Fit(target.width(), target.height());
        for (int i = 0; i < 10; ++i) renderer.Draw(vp);  // the pictures and text runs made once
        double game = 0, draw = 0;
        int frames = 0, graphics = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            engine.Frame();
            auto t1 = Clock::now();
            graphics = renderer.Draw(vp).graphics;
            target.Present();
            auto t2 = Clock::now();
            game += Ms(t1 - t0);
            draw += Ms(t2 - t1);
            ++frames;
        }
        state.counters["game_ms"] = game / frames;
        state.counters["draw_ms"] = draw / frames;
        state.counters["whole_to_game"] = game > 0 ? (game + draw) / game : 0;
        state.counters["graphics"] = graphics;
        if (percent == 25) bench::ReportAtMost(state, "ms", (game + draw) / frames, kGoalMs);
        engine.Quit();
    }
    engine::PlayerPrefs::Use(nullptr);
    state.SetLabel(percent == 25 ? "level map, quarter-size drawing" : "level map, full-size software drawing");
}
BENCHMARK(BM_DrawBusiestScene)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
