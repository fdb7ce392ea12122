// One physics step of a busy canvas of 200 bodies, 50 of them triggers that transforms move
// every step (as drags and tweens move them), each with a behaviour that hears its contacts.
#include <benchmark/benchmark.h>

#include "Goal.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"

namespace {

// Gives the triggers a listener, so that a step's cost includes delivering contact callbacks.
// RunSteps adds up the counts afterwards to show how much contact work the steps held.
class BenchContactCounter : public engine::Behaviour {
public:
    // Nothing is set from the scene text; BusyCanvas names the type without any fields.
    static void Describe(engine::TypeBuilder<BenchContactCounter>&) {}
    void OnTriggerEnter2D(engine::Collider2D*) override { ++enters; }
    void OnTriggerStay2D(engine::Collider2D*) override { ++stays; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++exits; }
    long enters = 0, stays = 0, exits = 0;
};
ENGINE_REGISTER_COMPONENT(BenchContactCounter);

// Builds one square object, size serving as both width and height. Name and components go into the
// JSON unescaped, so components must already be a valid comma-separated list of objects.
std::string Item(const std::string& name, float x, float y, float size, const std::string& components) {
    return R"({ "name": ")" + name + R"(", "rect": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " +
           std::to_string(size) + ", " + std::to_string(size) + R"(], "components": [ )" + components + " ] }";
}

struct Mix {
    // The order matters: bodies are numbered dynamic first, then kinematic, then static, and both
    // BusyCanvas and RunSteps derive a body's kind from its number.
    int dynamic, kinematic, statics;  // solid bodies; 50 triggers come on top
};

// Inside four walls: dynamic bodies bouncing without gravity, kinematic bodies moved along
// small circles by MovePosition (as the toolkit moves dragged bodies), static bodies as
// obstacles, and 50 kinematic triggers moved on wide ellipses through it all.
std::string BusyCanvas(Mix mix) {
    std::string s = R"({ "scene": "Busy", "objects": [ { "name": "Canvas", "rect": [540, 960, 1080, 1920], "children": [)";
    // Full bounciness and no friction, here and on the solid bodies, keep the dynamic ones from
    // slowing to rest, which would make later steps cheaper than earlier ones.
    const std::string wall = R"({ "type": "BoxCollider2D", "bounciness": 1, "friction": 0 })";
    s += R"({ "name": "floor", "rect": [0, -1000, 1200, 100], "components": [ )" + wall + " ] },";
    s += R"({ "name": "roof", "rect": [0, 1000, 1200, 100], "components": [ )" + wall + " ] },";
    s += R"({ "name": "left", "rect": [-590, 0, 100, 2100], "components": [ )" + wall + " ] },";
    s += R"({ "name": "right", "rect": [590, 0, 100, 2100], "components": [ )" + wall + " ] }";
    int solid = mix.dynamic + mix.kinematic + mix.statics;
    for (int i = 0; i < solid; ++i) {
        // A grid of 11 columns, 90 apart, with rows 110 apart, so that bodies of size 40 start
        // without touching. Body 12 is in column 1, row 1, at (-360, -740); body 149, the last of
        // 150, is in column 6, row 13, at (90, 580).
        float x = -450.0f + 90.0f * static_cast<float>(i % 11), y = -850.0f + 110.0f * static_cast<float>(i / 11);
        std::string shape = i % 2 ? R"({ "type": "CircleCollider2D", "bounciness": 1, "friction": 0 })"
                                  : R"({ "type": "BoxCollider2D", "bounciness": 1, "friction": 0 })";
        // With the mix {60, 40, 50}, bodies 0 to 59 are dynamic, 60 to 99 kinematic and 100 to 149
        // static.
        const char* type = i < mix.dynamic ? "Dynamic" : i < mix.dynamic + mix.kinematic ? "Kinematic" : "Static";
        std::string body = R"({ "type": "Rigidbody2D", "gravityScale": 0, "bodyType": ")";
        body += type;
        body += R"(" })";
        s += ',';
        // RunSteps finds the bodies by this name under Canvas, so the two must change together.
        s += Item("body" + std::to_string(i), x, y, 40, shape + ", " + body);
    }
    for (int i = 0; i < 50; ++i) {
        s += ',';
        // All triggers start at the same point; the first call of move in RunSteps spreads them
        // out.
        s += Item("trigger" + std::to_string(i), 0, 0, 80,
                  R"({ "type": "BoxCollider2D", "isTrigger": true }, { "type": "Rigidbody2D", "bodyType": "Kinematic" },
                     { "type": "BenchContactCounter" })");
    }
    return s + "] } ] }";
}

void RunSteps(benchmark::State& state, Mix mix) {
    engine::Log::SetOutputEnabled(false);
    engine::Engine e;
    // A fixed seed gives the dynamic bodies the same starting velocities in every run, so that
    // runs can be compared.
    engine::Random::InitState(7);
    engine::SceneManager::RegisterSceneText("Busy", BusyCanvas(mix));
    engine::SceneManager::LoadSceneNow("Busy");
    e.RunFrames(1);
    std::vector<engine::Rigidbody2D*> movers;
    std::vector<engine::Vector2> homes;
    // Static bodies come last in the numbering and need no setup, so the loop stops before them.
    for (int i = 0; i < mix.dynamic + mix.kinematic; ++i) {
        auto* rb = engine::GameObject::Find("Canvas/body" + std::to_string(i))->GetComponent<engine::Rigidbody2D>();
        if (i < mix.dynamic) {
            rb->setVelocity(engine::Random::insideUnitCircle() * 300.0f);
        } else {
            movers.push_back(rb);
            // The starting position is kept as the circle's centre. Working from the current
            // position instead would let the body drift away.
            homes.push_back(rb->position());
        }
    }
    std::vector<engine::RectTransform*> triggers;
    std::vector<BenchContactCounter*> counters;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/trigger" + std::to_string(i));
        triggers.push_back(go->rectTransform());
        counters.push_back(go->GetComponent<BenchContactCounter>());
    }
    // The benchmark calls the physics system directly, so the other work of an engine frame stays
    // out of the timing.
    auto* physics = e.System<engine::PhysicsSystem>();
    int step = 0;
    auto move = [&] {
        ++step;
        for (int i = 0; i < 50; ++i) {
            // Spread round the ellipses (golden-angle steps), so they cross but do not pile up.
            float a = 0.02f * static_cast<float>(step) + 2.4f * static_cast<float>(i);
            // The radius runs from 150 for trigger 0 to 493 for trigger 49, and the height is 1.5
            // times that, at most 739.5. More triggers or a larger step in radius would take the
            // outer ones into the walls.
            float r = 150.0f + 7.0f * static_cast<float>(i);
            triggers[static_cast<size_t>(i)]->setAnchoredPosition({r * std::cos(a), 1.5f * r * std::sin(a)});
        }
        for (size_t i = 0; i < movers.size(); ++i) {
            // At 0.05 radians a step on a radius of 30, a body moves about 1.5 units a step and
            // closes its circle in about 126 steps. The index shifts the phase, so the bodies do
            // not move in unison.
            float a = 0.05f * static_cast<float>(step) + static_cast<float>(i);
            movers[i]->MovePosition(homes[i] + engine::Vector2{std::cos(a), std::sin(a)} * 30.0f);
        }
    };
    // A hundred untimed steps let the bodies leave their starting grid and the triggers begin
    // overlapping things before the timing starts.
    for (int i = 0; i < 100; ++i) {
        move();
        physics->FixedStep();
    }
    for (auto _ : state) {
        // Moving the transforms is timed along with the step, since the physics has to take in
        // those changes.
        move();
        physics->FixedStep();
    }
    long contacts = 0;
    // A contact reports an enter when it begins and a stay while it lasts, so the sum follows
    // contacts per step. The untimed steps are in the counts and in step alike, which keeps the
    // average consistent.
    for (auto* c : counters) contacts += c->enters + c->stays;
    state.counters["triggerContactsPerStep"] = static_cast<double>(contacts) / (step > 0 ? step : 1);
}

// The target: 60 dynamic, 40 kinematic and 50 static solid bodies, and the 50 triggers.
void BM_PhysicsStepTwoHundredBodies(benchmark::State& state) { RunSteps(state, {60, 40, 50}); }
BENCHMARK(BM_PhysicsStepTwoHundredBodies)->Repetitions(bench::Rounds(9))->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// For comparison: all 150 solid bodies dynamic and always moving.
void BM_PhysicsStepAllSolidBodiesDynamic(benchmark::State& state) { RunSteps(state, {150, 0, 0}); }
BENCHMARK(BM_PhysicsStepAllSolidBodiesDynamic)->Repetitions(bench::Rounds(9))->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
