/*
 * Keeps one persistent host object for routines and builds the game's shared routines. Instance
 * finds or creates the host, and Awake settles which host holds the shared reference. Quitting is
 * tracked in an engine system, so that Instance stops creating hosts once it begins. Most builders
 * pass their arguments on to the kit, while the lerp and the periodic routine run their own loops
 * here. Builders only prepare a routine, so their checks and default clocks take effect when it is
 * started.
 */
#include "game/core/util/RoutineHost.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineSteps.h"

namespace game {
using kit::routine::CallIfSet;
using kit::routine::Interrupted;
using kit::routine::Living;
using kit::routine::Reached;

namespace {

// The quitting flag belongs to one run of the engine: a fresh engine starts before quitting.
class RoutineHostRunState : public engine::EngineSystem {
public:
    bool quitting = false;
};

// Null while no engine is running; callers must check it.
RoutineHostRunState* RunState() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->System<RoutineHostRunState>() : nullptr;
}

}  // namespace

ENGINE_REGISTER_SYSTEM(RoutineHostRunState);
ENGINE_REGISTER_COMPONENT(RoutineHost);

// A Ref rather than a raw pointer, so a destroyed host reads as null.
engine::Ref<RoutineHost> RoutineHost::instance_;

void RoutineHost::Describe(engine::TypeBuilder<RoutineHost>&) {}

RoutineHost* RoutineHost::Instance() {
    if (Living(instance_.tryGet())) return instance_.tryGet();
    // Creating an object during shutdown is avoided, so callers must be ready for null here.
    if (isQuitting()) return instance_.tryGet();
    engine::GameObject* go = engine::GameObject::Create("RoutineHost");
    go->AddComponent<RoutineHost>();  // its Awake makes it the instance
    return instance_.tryGet();
}

bool RoutineHost::isQuitting() {
    RoutineHostRunState* s = RunState();
    // The flag is set by a host's own quit callback; the application's answer also covers the time
    // before that and the case where no host or engine exists.
    return (s && s->quitting) || engine::Application::quitRequested();
}

void RoutineHost::Awake() {
    RoutineHost* current = instance_.tryGet();
    // Returns before `instance_` is touched, so the first host stays in place. A host that is no
    // longer living is replaced.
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

// The waits, delayed calls and per-frame repeats are the kit's. The lerp and the periodic
// routine stay the game's own: its lerp ends within the time slack of 1 (ten fixed steps make a
// lerp of ten steps) and its periodic routine acts once even for no duration, where the kit's
// do neither, and the game's callers count on both.
engine::Routine RoutineHost::WaitForSecondsRoutine(float duration, DeltaTimeFunction clock, Condition interrupt) {
    return kit::RoutineHost::WaitForSecondsRoutine(duration, std::move(clock), std::move(interrupt));
}

engine::Routine RoutineHost::RunDelayedRoutine(float delayInSeconds, Action action, Condition interrupt,
                                               DeltaTimeFunction clock) {
    return kit::RoutineHost::RunDelayedRoutine(delayInSeconds, std::move(action), std::move(interrupt),
                                               std::move(clock));
}

engine::Routine RoutineHost::WaitForFramesRoutine(int delayInFrames) {
    return kit::RoutineHost::WaitForFramesRoutine(delayInFrames);
}

engine::Routine RoutineHost::RunDelayedInFramesRoutine(Action action, int delayInFrames) {
    return kit::RoutineHost::RunDelayedInFramesRoutine(std::move(action), delayInFrames);
}

engine::Routine RoutineHost::LerpRoutine(std::function<void(float)> lerpAction, Action completedAction,
                                         Condition interrupt, DeltaTimeFunction clock, float durationInSeconds,
                                         bool useFixedUpdate) {
    if (!lerpAction) {
        // Logged when the routine is started, not when it is built; `completedAction` is not
        // called.
        engine::Log::Error("LerpRoutine: the lerp action cannot be null");
        co_return;
    }
    if (!clock) clock = useFixedUpdate ? TimeHelper::FixedDeltaTimeFunc() : TimeHelper::DeltaTimeFunc();
    // Summed in double to keep rounding small over many frames.
    double value = 0;
    if (durationInSeconds > 0) {
        do {
            if (Interrupted(interrupt)) {
                CallIfSet(completedAction);
                co_return;
            }
            lerpAction(static_cast<float>(value));
            // Advanced after the call, so the first value is 0. With a duration of 0.2 and steps
            // of 0.02 the loop passes 0, 0.1 and so on to 0.9, then the line after it passes 1:
            // eleven calls in all.
            value += static_cast<double>(clock()) / durationInSeconds;
            if (useFixedUpdate) co_await waitForFixedUpdate;
            else co_await engine::NextFrame();
        } while (!Reached(value, 1));
    }
    lerpAction(1);
    CallIfSet(completedAction);
}

engine::Routine RoutineHost::RunInEveryUpdateForAWhileRoutine(float duration, Action actionToRepeat,
                                                              Action completedAction, Condition interrupt,
                                                              DeltaTimeFunction clock) {
    return kit::RoutineHost::RunInEveryUpdateForAWhileRoutine(duration, std::move(actionToRepeat),
                                                              std::move(completedAction), std::move(interrupt),
                                                              std::move(clock));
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
    // Held by shared pointer because both lambdas below are copied into another routine and must
    // see the same running total.
    auto shared = std::make_shared<Shared>(Shared{0, clock, duration, interrupt});
    // An interrupt here only shortens the delay: the action still runs once, and the check after
    // it ends the routine if the interrupt still answers true.
    if (firstTimeDelay > 0) co_await WaitForSecondsRoutine(firstTimeDelay, clock, interrupt);
    for (;;) {
        CallIfSet(actionToRepeat);
        if (Interrupted(interrupt)) co_return;
        // Built before the co_await: g++ 12 destroys lambda temporaries of a co_await
        // expression twice.
        Action count = [shared] { shared->overall += shared->clock(); };
        // Also ends a period once the whole duration is used up. With duration 1 and period 0.4
        // the action runs at about 0, 0.4 and 0.8, and the third period is cut short near 1.
        Condition over = [shared] { return Reached(shared->overall, shared->duration) || Interrupted(shared->interrupt); };
        engine::Routine onePeriod = RunInEveryUpdateForAWhileRoutine(period, std::move(count), {}, std::move(over), clock);
        co_await std::move(onePeriod);
        // Tested before the interrupt is asked again, so a period that ends with the full duration
        // reached still leads to `completedAction`. The first delay is not part of `overall`.
        if (Reached(shared->overall, duration)) break;
    }
    CallIfSet(completedAction);
}

engine::Routine RoutineHost::RunForeverInEveryUpdateRoutine(Action actionToRepeat, Action completedAction,
                                                            Condition interrupt) {
    return kit::RoutineHost::RunForeverInEveryUpdateRoutine(std::move(actionToRepeat), std::move(completedAction),
                                                            std::move(interrupt));
}

}  // namespace game
