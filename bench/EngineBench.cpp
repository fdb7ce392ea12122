// One frame of a synthetic scene, and loading a scene file of the same size.
#include <benchmark/benchmark.h>

#include "Goal.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace {

// Stands in for game behaviours in the synthetic scene. A component with routine set also resumes
// a coroutine once a frame, so both kinds of per-frame work come from one type.
class Spinner : public engine::Behaviour {
public:
    float speed = 10;
    bool routine = false;
    // The names given here are the keys the scene text uses, so renaming one means changing
    // SyntheticScene too.
    static void Describe(engine::TypeBuilder<Spinner>& t) {
        t.Field("speed", &Spinner::speed).Field("routine", &Spinner::routine);
    }
    void Start() override {
        // Update runs whether or not routine is set, so a routine object carries both loads, at
        // the default speed of 10.
        if (routine) StartCoroutine(Loop());
    }
    void Update() override { angle += speed * engine::Time::deltaTime(); }
    engine::Routine Loop() {
        for (;;) {
            ticks++;
            // The loop has no exit, so this suspension is what hands control back to the frame;
            // without it the first resume would never return.
            co_await engine::NextFrame();
        }
    }
    float angle = 0;
    int ticks = 0;
};
ENGINE_REGISTER_COMPONENT(Spinner);

// 1,000 objects in 100 groups of 10; 300 update each frame, 200 run a routine.
std::string SyntheticScene() {
    std::string s = R"({ "scene": "Synthetic", "objects": [)";
    int n = 0;
    for (int g = 0; g < 100; ++g) {
        if (g) s += ",";
        s += R"({ "name": "group)" + std::to_string(g) + R"(", "position": [1, 2], "children": [)";
        // Nine children and the group itself make ten objects, hence 100 * 10 = 1,000.
        for (int i = 0; i < 9; ++i) {
            int id = ++n;
            if (i) s += ",";
            s += R"({ "name": "item)" + std::to_string(id) + R"(", "position": [3, 4], "rotation": 15)";
            // The last digit of the id picks the components: 1 and 2 get a Spinner with speed 5, 3
            // and 4 one with a routine, 5 to 9 none. Item 13, for example, runs a routine.
            if (id % 10 < 3) s += R"(, "components": [ { "type": "Spinner", "speed": 5 } ])";
            else if (id % 10 < 5) s += R"(, "components": [ { "type": "Spinner", "routine": true, "enabled": true } ])";
            s += "}";
        }
        s += "]}";
        // Counts the group object, so ids go 1 to 9, then 11 to 19, and no item's id ends in 0.
        ++n;
    }
    return s + "]}";
}

void BM_FrameOfThousandObjects(benchmark::State& state) {
    engine::Log::SetOutputEnabled(false);
    engine::Engine e;
    engine::SceneManager::RegisterSceneText("Synthetic", SyntheticScene());
    engine::SceneManager::LoadSceneNow("Synthetic");
    // Two frames before timing keep the work of the scene's first frames out of the figure.
    e.RunFrames(2);
    for (auto _ : state) e.Frame();
    state.counters["objects"] = static_cast<double>(e.objects().size());
}
BENCHMARK(BM_FrameOfThousandObjects)->Repetitions(bench::Rounds(5))->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_LoadThousandObjectScene(benchmark::State& state) {
    engine::Log::SetOutputEnabled(false);
    engine::Engine e;
    std::string text = SyntheticScene();
    engine::SceneManager::RegisterSceneText("Synthetic", text);
    engine::SceneManager::RegisterSceneText("Empty", R"({ "objects": [] })");
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("Synthetic");
        state.PauseTiming();
        // Going back to a scene without objects is left untimed, so the timed loads after the
        // first all start from the same state.
        engine::SceneManager::LoadSceneNow("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadThousandObjectScene)->Repetitions(bench::Rounds(5))->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The same with the text parsed anew each time (a scene opened for the first time).
void BM_LoadThousandObjectSceneFirstTime(benchmark::State& state) {
    engine::Log::SetOutputEnabled(false);
    engine::Engine e;
    std::string text = SyntheticScene();
    engine::SceneManager::RegisterSceneText("Empty", R"({ "objects": [] })");
    for (auto _ : state) {
        state.PauseTiming();
        // The text grows by one space a round; trailing white space leaves the JSON's meaning
        // unchanged, so the objects loaded stay the same.
        text += ' ';  // a changed text is parsed again
        engine::SceneManager::RegisterSceneText("Synthetic", text);
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow("Synthetic");
        state.PauseTiming();
        engine::SceneManager::LoadSceneNow("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadThousandObjectSceneFirstTime)->Repetitions(bench::Rounds(5))->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
