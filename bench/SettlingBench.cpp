// 200 dynamic boxes falling onto a floor between two walls through 50 trigger circles, 3,000 fixed steps: the
// engine's physics against a bare Box2D world of the same bodies stepped the same way. Once
// the pile rests its bodies sleep, and a step costs next to nothing in both.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>

#include "Goal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/SettlingBoxes.h"

namespace {

using test::SettlingBoxes;
using Clock = std::chrono::steady_clock;
constexpr int kSteps = 3000, kCheckedStep = 1000;
constexpr int kBoxes = SettlingBoxes::kColumns * SettlingBoxes::kRows;

struct Run {
    double seconds = 0;
    double restingSeconds = 0;  // the steps after the check, once the pile rests
    int awakeAtCheck = 0;
    float dt = 0;  // the fixed step
};

Run EngineRun() {
    engine::Engine e;
    engine::SceneManager::RegisterSceneText("SettlingBoxes", SettlingBoxes::SceneText());
    engine::SceneManager::LoadSceneNow("SettlingBoxes");
    std::vector<engine::Rigidbody2D*> boxes;
    for (int i = 0; i < kBoxes; ++i)
        boxes.push_back(engine::GameObject::Find("box" + std::to_string(i))->GetComponent<engine::Rigidbody2D>());
    auto* physics = e.System<engine::PhysicsSystem>();
    Run run;
    run.dt = engine::Time::fixedDeltaTime();
    auto start = Clock::now(), rest = start;
    for (int step = 1; step <= kSteps; ++step) {
        physics->FixedStep();
        if (step == kCheckedStep) {
            for (auto* b : boxes) run.awakeAtCheck += b->IsAwake();
            rest = Clock::now();
        }
    }
    auto end = Clock::now();
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.restingSeconds = std::chrono::duration<double>(end - rest).count();
    return run;
}

// The same bodies in Box2D's own units: metres of 100 world units, mass 1, friction 0.4,
// angular damping 0.05, triggers as sensors.
Run BareRun(float dt) {
    constexpr float m = 100;
    b2World world({0, -9.81f});
    // As the engine steps it: no time-of-impact sweeps while no body asks for them.
    world.SetContinuousPhysics(false);
    b2BodyDef floorDef;
    floorDef.position = {0, SettlingBoxes::kFloorY / m};
    b2PolygonShape floorShape;
    floorShape.SetAsBox(SettlingBoxes::kFloorWidth / m / 2, SettlingBoxes::kFloorHeight / m / 2);
    world.CreateBody(&floorDef)->CreateFixture(&floorShape, 0);
    b2PolygonShape wallShape;
    wallShape.SetAsBox(SettlingBoxes::kWallWidth / m / 2, SettlingBoxes::kWallHeight / m / 2);
    for (float x : {-SettlingBoxes::kWallX, SettlingBoxes::kWallX}) {
        b2BodyDef wallDef;
        wallDef.position = {x / m, SettlingBoxes::kWallY / m};
        world.CreateBody(&wallDef)->CreateFixture(&wallShape, 0);
    }
    b2PolygonShape boxShape;
    float half = SettlingBoxes::kBox / m / 2;
    boxShape.SetAsBox(half, half);
    b2FixtureDef boxFixture;
    boxFixture.shape = &boxShape;
    boxFixture.density = 1.0f / (4 * half * half);
    boxFixture.friction = 0.4f;
    std::vector<b2Body*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {SettlingBoxes::BoxX(i) / m, SettlingBoxes::BoxY(i) / m};
        def.angle = SettlingBoxes::BoxAngle(i) * b2_pi / 180;
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&boxFixture);
        boxes.push_back(body);
    }
    b2CircleShape circle;
    circle.m_radius = SettlingBoxes::kTriggerRadius / m;
    b2FixtureDef sensor;
    sensor.shape = &circle;
    sensor.isSensor = true;
    for (int i = 0; i < SettlingBoxes::kTriggers; ++i) {
        b2BodyDef def;
        def.position = {SettlingBoxes::TriggerX(i) / m, SettlingBoxes::TriggerY(i) / m};
        world.CreateBody(&def)->CreateFixture(&sensor);
    }
    Run run;
    auto start = Clock::now(), rest = start;
    for (int step = 1; step <= kSteps; ++step) {
        world.Step(dt, 8, 3);
        if (step == kCheckedStep) {
            for (auto* b : boxes) run.awakeAtCheck += b->IsAwake();
            rest = Clock::now();
        }
    }
    auto end = Clock::now();
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.restingSeconds = std::chrono::duration<double>(end - rest).count();
    return run;
}

// Each iteration times both worlds over the whole run, the resting phase included; the goal is
// the engine's time at most 1.5 times Box2D's. `awakeAtStep1000` counts the engine's boxes
// still awake then (0 when the pile has come to rest as Box2D's does).
void BM_SettlingBoxesEngineAgainstBareBox2D(benchmark::State& state) {
    double engineSeconds = 0, bareSeconds = 0, engineResting = 0, bareResting = 0;
    int awake = 0, bareAwake = 0;
    for (auto _ : state) {
        Run e = EngineRun();
        Run b = BareRun(e.dt);
        state.SetIterationTime(e.seconds);
        engineSeconds += e.seconds;
        bareSeconds += b.seconds;
        engineResting += e.restingSeconds;
        bareResting += b.restingSeconds;
        awake = e.awakeAtCheck;
        bareAwake = b.awakeAtCheck;
    }
    double rounds = static_cast<double>(state.iterations());
    bench::ReportRatio(state, "ms", 1000 * engineSeconds / rounds, 1000 * bareSeconds / rounds, 1.5);
    state.counters["awakeAtStep1000"] = awake;
    state.counters["bareAwakeAtStep1000"] = bareAwake;
    // The steps after 1000, once both piles rest.
    state.counters["resting_ms"] = 1000 * engineResting / rounds;
    state.counters["bareResting_ms"] = 1000 * bareResting / rounds;
}
BENCHMARK(BM_SettlingBoxesEngineAgainstBareBox2D)->UseManualTime()->Iterations(bench::Rounds(5))->Unit(benchmark::kMillisecond);

}  // namespace
