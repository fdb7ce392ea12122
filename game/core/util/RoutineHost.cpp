#include "game/core/util/RoutineHost.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"

namespace game {
namespace {

// The quitting flag belongs to one run of the engine: a fresh engine starts before quitting.
class RoutineHostRunState : public engine::EngineSystem {
public:
    bool quitting = false;
};

RoutineHostRunState* RunState() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->System<RoutineHostRunState>() : nullptr;
}

// Clock steps summed up land a hair beside their decimal total (fifty 0.02f steps fall short
// of 1); sums are kept in double and the engine's own waits allow the same slack.
constexpr double kTimeSlack = 1e-5;

bool Reached(double elapsed, double duration) { return elapsed + kTimeSlack >= duration; }

bool Interrupted(const RoutineHost::Condition& interrupt) { return interrupt && interrupt(); }

void CallIfGiven(const RoutineHost::Action& action) {
    if (action) action();
}

// A host that is being destroyed would end every routine started on it at the next step.
bool Living(RoutineHost* host) { return host && !host->IsDestroyPending(); }

}  // namespace

ENGINE_REGISTER_SYSTEM(RoutineHostRunState);
ENGINE_REGISTER_COMPONENT(RoutineHost);

engine::Ref<RoutineHost> RoutineHost::instance_;

void RoutineHost::Describe(engine::TypeBuilder<RoutineHost>&) {}

RoutineHost* RoutineHost::Instance() {
    if (Living(instance_.tryGet())) return instance_.tryGet();
    if (isQuitting()) return instance_.tryGet();
    engine::GameObject* go = engine::GameObject::Create("RoutineHost");
    go->AddComponent<RoutineHost>();  // its Awake makes it the instance
    return instance_.tryGet();
}

bool RoutineHost::isQuitting() {
    RoutineHostRunState* s = RunState();
    return (s && s->quitting) || engine::Application::quitRequested();
}

void RoutineHost::Awake() {
    RoutineHost* current = instance_.tryGet();
    if (Living(current) && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void RoutineHost::OnApplicationQuit() {
    if (RoutineHostRunState* s = RunState()) s->quitting = true;
}

// --- builders ---

engine::Routine RoutineHost::WaitForSecondsRoutine(float duration, DeltaTimeFunction clock, Condition interrupt) {
    if (!clock) clock = TimeHelper::DeltaTimeFunc();
    double elapsed = 0;
    for (;;) {
        elapsed += clock();
        if (Interrupted(interrupt)) co_return;
        co_await engine::NextFrame();
        if (Reached(elapsed, duration)) co_return;
    }
}

engine::Routine RoutineHost::RunDelayedRoutine(float delayInSeconds, Action action, Condition interrupt,
                                               DeltaTimeFunction clock) {
    co_await WaitForSecondsRoutine(delayInSeconds, std::move(clock), std::move(interrupt));
    CallIfGiven(action);
}

engine::Routine RoutineHost::WaitForFramesRoutine(int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) co_await engine::NextFrame();
}

engine::Routine RoutineHost::RunDelayedInFramesRoutine(Action action, int delayInFrames) {
    co_await WaitForFramesRoutine(delayInFrames);
    CallIfGiven(action);
}

engine::Routine RoutineHost::LerpRoutine(std::function<void(float)> lerpAction, Action completedAction,
                                         Condition interrupt, DeltaTimeFunction clock, float durationInSeconds,
                                         bool useFixedUpdate) {
    if (!lerpAction) {
        engine::Log::Error("LerpRoutine: the lerp action cannot be null");
        co_return;
    }
    if (!clock) clock = useFixedUpdate ? TimeHelper::FixedDeltaTimeFunc() : TimeHelper::DeltaTimeFunc();
    double value = 0;
    if (durationInSeconds > 0) {
        do {
            if (Interrupted(interrupt)) {
                CallIfGiven(completedAction);
                co_return;
            }
            lerpAction(static_cast<float>(value));
            value += static_cast<double>(clock()) / durationInSeconds;
            if (useFixedUpdate) co_await waitForFixedUpdate;
            else co_await engine::NextFrame();
        } while (!Reached(value, 1));
    }
    lerpAction(1);
    CallIfGiven(completedAction);
}

engine::Routine RoutineHost::RunInEveryUpdateForAWhileRoutine(float duration, Action actionToRepeat,
                                                              Action completedAction, Condition interrupt,
                                                              DeltaTimeFunction clock) {
    if (!clock) clock = TimeHelper::DeltaTimeFunc();
    double time = 0;
    for (;;) {
        time += clock();
        if (Interrupted(interrupt)) co_return;
        CallIfGiven(actionToRepeat);
        co_await engine::NextFrame();
        if (Reached(time, duration)) break;
    }
    CallIfGiven(completedAction);
}

engine::Routine RoutineHost::RunPeriodicallyForAWhileRoutine(float duration, float period, Action actionToRepeat,
                                                             float firstTimeDelay, Action completedAction,
                                                             Condition interrupt, DeltaTimeFunction clock) {
    if (!clock) clock = TimeHelper::DeltaTimeFunc();
    // Read by the per-frame action and the interrupt of every period.
    struct Shared {
        double overall = 0;
        DeltaTimeFunction clock;
        float duration;
        Condition interrupt;
    };
    auto shared = std::make_shared<Shared>(Shared{0, clock, duration, interrupt});
    if (firstTimeDelay > 0) co_await WaitForSecondsRoutine(firstTimeDelay, clock, interrupt);
    for (;;) {
        CallIfGiven(actionToRepeat);
        if (Interrupted(interrupt)) co_return;
        // Built before the co_await: g++ 12 destroys lambda temporaries of a co_await
        // expression twice.
        Action count = [shared] { shared->overall += shared->clock(); };
        Condition over = [shared] { return Reached(shared->overall, shared->duration) || Interrupted(shared->interrupt); };
        engine::Routine onePeriod = RunInEveryUpdateForAWhileRoutine(period, std::move(count), {}, std::move(over), clock);
        co_await std::move(onePeriod);
        if (Reached(shared->overall, duration)) break;
    }
    CallIfGiven(completedAction);
}

engine::Routine RoutineHost::RunForeverInEveryUpdateRoutine(Action actionToRepeat, Action completedAction,
                                                            Condition interrupt) {
    for (;;) {
        if (Interrupted(interrupt)) break;
        CallIfGiven(actionToRepeat);
        co_await engine::NextFrame();
    }
    CallIfGiven(completedAction);
}

}  // namespace game
