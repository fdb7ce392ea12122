// One pointer raycast of the event system through 500 UI images and 100 colliders.
#include <benchmark/benchmark.h>

#include "Goal.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"

namespace {

// 50 panels of 10 images (the panel and 9 children) over the upper part of the screen, and
// 100 box colliders on plain objects in a band along the bottom.
std::string RaycastScene() {
    std::string s = R"({ "scene": "Raycast", "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [)";
    for (int p = 0; p < 50; ++p) {
        float x = -400.0f + 200.0f * static_cast<float>(p % 5), y = -100.0f + 100.0f * static_cast<float>(p / 5);
        if (p) s += ",";
        s += R"({ "name": "panel)" + std::to_string(p) + R"(", "rect": [)" + std::to_string(x) + "," + std::to_string(y) +
             R"(, 180, 90], "components": [ { "type": "Image" } ], "children": [)";
        for (int i = 0; i < 9; ++i) {
            if (i) s += ",";
            s += R"({ "name": "cell)" + std::to_string(i) + R"(", "rect": [)" + std::to_string(-60 + 60 * (i % 3)) + "," +
                 std::to_string(-25 + 25 * (i / 3)) + R"(, 50, 20], "components": [ { "type": "Image" } ] })";
        }
        s += "]}";
    }
    s += "]}";
    for (int c = 0; c < 100; ++c) {
        float x = 20.0f + 10.4f * static_cast<float>(c), y = 150.0f + 5.0f * static_cast<float>(c % 10);
        s += R"(, { "name": "rock)" + std::to_string(c) + R"(", "position": [)" + std::to_string(x) + "," + std::to_string(y) +
             R"(], "components": [ { "type": "BoxCollider2D", "size": [40, 40] } ] })";
    }
    return s + "]}";
}

// Arg 0: a collider under the point (the UI raycast misses first); 1: the front-most image;
// 2: nothing at all.
void BM_PointerRaycast(benchmark::State& state) {
    engine::Log::SetOutputEnabled(false);
    engine::Engine e;
    engine::SceneManager::RegisterSceneText("Raycast", RaycastScene());
    engine::SceneManager::LoadSceneNow("Raycast");
    e.RunFrames(2);
    const engine::Vector2 points[] = {{540, 170}, {940, 1785}, {1060, 20}};
    engine::Vector2 at = points[state.range(0)];
    engine::EventSystem* es = engine::EventSystem::current();
    bool hit = es->Raycast(at).isValid();
    for (auto _ : state) benchmark::DoNotOptimize(es->Raycast(at));
    state.counters["hit"] = hit ? 1 : 0;
}
BENCHMARK(BM_PointerRaycast)->Arg(0)->Arg(1)->Arg(2)->Repetitions(bench::Rounds(9))->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
