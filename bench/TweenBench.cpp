// One frame's update of 1,000 running tweens (moves and scales on 1,000 objects) against a
// bare loop that writes the same eased positions and scales onto the same transforms. Goal:
// the tweens' median frame at most 3 times the bare loop's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "Goal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

struct Item {
    engine::Transform* transform;
    bool move;
    engine::Vector3 from, to;
    float duration;
};

// Ten groups of a hundred, so that world moves go through a parent as in a scene; every
// second object moves, the others scale, each back and forth for ever.
std::vector<Item> Objects(bool tweened) {
    std::vector<Item> items;
    for (int g = 0; g < 10; ++g) {
        engine::GameObject* group = engine::GameObject::Create("group" + std::to_string(g));
        group->transform()->setPosition({100.0f * g, 50, 0});
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* go = engine::GameObject::Create("item" + std::to_string(g * 100 + i));
            go->transform()->SetParent(group->transform());
            float d = 0.5f + 0.05f * static_cast<float>(i % 20);
            bool move = i % 2 == 0;
            engine::Vector3 to = move ? engine::Vector3{300.0f + i, 200.0f + g, 0} : engine::Vector3{1.5f, 1.5f, 1.5f};
            engine::Vector3 from = move ? go->transform()->position() : go->transform()->localScale();
            items.push_back({go->transform(), move, from, to, d});
            if (!tweened) continue;
            if (move) engine::DOMove(go->transform(), to, d).SetLoops(-1, engine::LoopType::Yoyo);
            else engine::DOScale(go->transform(), 1.5f, d).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    return items;
}

// What the tweens do, written out: the yoyo's phase, the default ease, the value set.
void BareFrame(std::vector<Item>& items, double time) {
    for (Item& item : items) {
        double cycles = time / item.duration;
        double phase = cycles - std::floor(cycles);
        if (static_cast<long>(cycles) % 2 == 1) phase = 1 - phase;
        float e = engine::EvaluateEase(engine::Tweens::defaultEase, static_cast<float>(phase));
        engine::Vector3 value = item.from + (item.to - item.from) * e;
        if (item.move) item.transform->setPosition(value);
        else item.transform->setLocalScale(value);
    }
}

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Each frame is timed alone, a tween frame then a bare one, and each side reads its median
// frame: on a loaded machine a run of a hundred frames is longer than the scheduler's slice, so
// that whether the process was set aside during it, and not the work, decided the figure.
void BM_TweenFrameOfThousandAgainstBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 100;
    constexpr double kDt = 1.0 / 60;
    engine::Engine e;
    Objects(true);
    std::vector<Item> bare = Objects(false);
    e.RunFrames(2);
    engine::TweenSystem& tweens = engine::TweenSystem::Get();
    double time = 0;
    std::vector<double> tweenFrames, bareFrames;
    tweenFrames.reserve(static_cast<size_t>(kFrames) * 20);
    bareFrames.reserve(static_cast<size_t>(kFrames) * 20);
    auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            auto t0 = Clock::now();
            tweens.Step(kDt, kDt);
            auto t1 = Clock::now();
            BareFrame(bare, time += kDt);
            auto t2 = Clock::now();
            tweenFrames.push_back(micros(t1 - t0));
            bareFrames.push_back(micros(t2 - t1));
        }
    }
    if (engine::Tweens::Count() != 1000) state.SkipWithError("not every tween ran");
    bench::ReportRatio(state, "us", Median(tweenFrames), Median(bareFrames), 3);
}
BENCHMARK(BM_TweenFrameOfThousandAgainstBareLoop)->Iterations(bench::Rounds(20))->Unit(benchmark::kMillisecond);

}  // namespace
