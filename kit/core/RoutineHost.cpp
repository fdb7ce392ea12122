#include "kit/core/RoutineHost.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "kit/core/RoutineSteps.h"

namespace kit {
using routine::CallIfSet;
using routine::Interrupted;
using routine::Living;
using routine::Reached;

namespace {

// Quitting belongs to one run of the engine.
class KitRoutineHostRunState : public engine::EngineSystem {
public:
    bool quitting = false;
};

KitRoutineHostRunState* RunState() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->System<KitRoutineHostRunState>() : nullptr;
}

}  // namespace

ENGINE_REGISTER_SYSTEM(KitRoutineHostRunState);

engine::Ref<RoutineHost> RoutineHost::instance_;

RoutineHost* RoutineHost::Instance() {
    if (Living(instance_.tryGet())) return instance_.tryGet();
    if (IsQuitting() || !engine::Engine::Current()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("RoutineHost");
    go->AddComponent<RoutineHost>();
    return Living(instance_.tryGet()) ? instance_.tryGet() : nullptr;
}

bool RoutineHost::IsQuitting() {
    KitRoutineHostRunState* s = RunState();
    return (s && s->quitting) || engine::Application::quitRequested();
}

void RoutineHost::Awake() {
    if (RoutineHost* current = instance_.tryGet(); Living(current) && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void RoutineHost::OnApplicationQuit() {
    if (KitRoutineHostRunState* s = RunState()) s->quitting = true;
}

void RoutineHost::ResetForTests() { instance_.reset(); }

engine::Routine RoutineHost::WaitForSecondsRoutine(float duration, DeltaTimeFunction clock, Condition interrupt) {
    if (!clock) clock = TimeHelper::DeltaTimeFunc();
    double time = 0;
    for (;;) {
        time += clock();
        if (Interrupted(interrupt)) co_return;
        co_await engine::NextFrame();
        if (Reached(time, duration)) co_return;
    }
}

engine::Routine RoutineHost::RunDelayedRoutine(float delayInSeconds, Action action, Condition interrupt,
                                               DeltaTimeFunction clock) {
    co_await WaitForSecondsRoutine(delayInSeconds, std::move(clock), std::move(interrupt));
    CallIfSet(action);
}

engine::Routine RoutineHost::WaitForFramesRoutine(int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) co_await engine::NextFrame();
}

engine::Routine RoutineHost::RunDelayedInFramesRoutine(Action action, int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) co_await engine::NextFrame();
    CallIfSet(action);
}

engine::Routine RoutineHost::LerpRoutine(std::function<void(float)> lerpAction, Action completedAction,
                                         Condition interrupt, DeltaTimeFunction clock, float durationInSeconds,
                                         bool useFixedUpdate) {
    if (!lerpAction) {
        engine::Log::Error("RoutineHost.LerpRoutine: lerpAction cannot be null");
        co_return;
    }
    if (!clock) clock = useFixedUpdate ? TimeHelper::FixedDeltaTimeFunc() : TimeHelper::DeltaTimeFunc();
    double value = 0;
    if (durationInSeconds > 0) {
        while (value < 1) {
            if (Interrupted(interrupt)) {
                CallIfSet(completedAction);
                co_return;
            }
            lerpAction(static_cast<float>(value));
            value += static_cast<double>(clock()) / durationInSeconds;
            if (useFixedUpdate) co_await waitForFixedUpdate;
            else co_await engine::NextFrame();
        }
    }
    lerpAction(1);
    CallIfSet(completedAction);
}

engine::Routine RoutineHost::RunInEveryUpdateForAWhileRoutine(float duration, Action actionToRepeat,
                                                              Action completedAction, Condition interrupt,
                                                              DeltaTimeFunction clock) {
    if (!clock) clock = TimeHelper::DeltaTimeFunc();
    double time = 0;
    for (;;) {
        time += clock();
        if (Interrupted(interrupt)) co_return;
        CallIfSet(actionToRepeat);
        co_await engine::NextFrame();
        if (Reached(time, duration)) break;
    }
    CallIfSet(completedAction);
}

engine::Routine RoutineHost::RunPeriodicallyForAWhileRoutine(float duration, float period, Action actionToRepeat,
                                                             float firstTimeDelay, Action completedAction,
                                                             Condition interrupt, DeltaTimeFunction clock) {
    if (!clock) clock = TimeHelper::DeltaTimeFunc();
    if (firstTimeDelay > 0) co_await WaitForSecondsRoutine(firstTimeDelay, clock, interrupt);
    // The elapsed time is shared with the inner periods, which add to it.
    auto time = std::make_shared<double>(0);
    for (;;) {
        if (Reached(*time, duration)) break;
        CallIfSet(actionToRepeat);
        if (Interrupted(interrupt)) co_return;
        // Named before the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
        Action count = [time, clock] { *time += clock(); };
        Condition over = [time, duration, interrupt] { return Reached(*time, duration) || Interrupted(interrupt); };
        engine::Routine onePeriod = RunInEveryUpdateForAWhileRoutine(period, std::move(count), {}, std::move(over), clock);
        co_await std::move(onePeriod);
    }
    CallIfSet(completedAction);
}

engine::Routine RoutineHost::RunForeverInEveryUpdateRoutine(Action actionToRepeat, Action completedAction,
                                                            Condition interrupt) {
    for (;;) {
        if (Interrupted(interrupt)) break;
        CallIfSet(actionToRepeat);
        co_await engine::NextFrame();
    }
    CallIfSet(completedAction);
}

}  // namespace kit
