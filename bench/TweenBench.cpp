// One frame's update of 1,000 running tweens: moves and scales on 1,000 objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenFrameOfThousand(benchmark::State& state) {
    engine::Log::SetOutputEnabled(false);
    engine::Engine e;
    // Ten groups of a hundred, so that world moves go through a parent as in a scene.
    for (int g = 0; g < 10; ++g) {
        engine::GameObject* group = engine::GameObject::Create("group" + std::to_string(g));
        group->transform()->setPosition({100.0f * g, 50, 0});
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* go = engine::GameObject::Create("item" + std::to_string(g * 100 + i));
            go->transform()->SetParent(group->transform());
            float d = 0.5f + 0.05f * static_cast<float>(i % 20);
            if (i % 2 == 0) engine::DOMove(go->transform(), {300.0f + i, 200.0f + g, 0}, d).SetLoops(-1, engine::LoopType::Yoyo);
            else engine::DOScale(go->transform(), 1.5f, d).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    e.RunFrames(2);
    engine::TweenSystem& tweens = engine::TweenSystem::Get();
    for (auto _ : state) tweens.Step(1.0 / 60, 1.0 / 60);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::Count());
}
BENCHMARK(BM_TweenFrameOfThousand)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
