#pragma once
// The persistent owner of routines that must not depend on any scene object, and the shared
// routine builders of the game.
//
// Every builder returns a routine that has not started; start it on an owner of your choice,
// usually with RoutineHostExtensions::StartRoutine. Its first step runs at once, in the
// caller's frame; "wait one frame" resumes in the next frame. Empty callbacks are skipped, an
// empty clock means TimeHelper::DeltaTimeFunc() (the fixed step for a lerp on fixed steps).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/core/util/TimeHelper.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class RoutineHost : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // The host; when none is alive (and quitting has not begun) an object named "RoutineHost"
    // carrying one is made first and kept across scene loads. Once quitting has begun the
    // current value is returned as it is, possibly null.
    static RoutineHost* Instance();
    // True once the application began to quit; from then on no host is created.
    static bool isQuitting();
    // One shared instruction that resumes a routine at the next fixed physics step.
    static inline const engine::WaitForFixedUpdate waitForFixedUpdate{};

    // A second host destroys its whole object; the first becomes the instance and survives
    // scene loads.
    void Awake() override;
    void OnApplicationQuit() override;

    // Waits `delayInSeconds` as WaitForSecondsRoutine, then calls `action`. An interrupt cuts
    // the wait short and the action still runs, at once.
    static engine::Routine RunDelayedRoutine(float delayInSeconds, Action action, Condition interruptCondition = {},
                                             DeltaTimeFunction deltaTimeFunction = {});
    // Waits `delayInFrames` frames, then calls `action`; with 0 or less in the starting step.
    static engine::Routine RunDelayedInFramesRoutine(Action action, int delayInFrames);
    // Calls `lerpAction` with 0, then growing values below 1 at each frame (or fixed step), and
    // exactly 1 last, then `completedAction`. A duration of 0 or less gives 1 and completion in
    // the starting step. An interrupt calls `completedAction` without the final 1.
    static engine::Routine LerpRoutine(std::function<void(float)> lerpAction, Action completedAction,
                                       Condition interruptCondition, DeltaTimeFunction deltaTimeFunction,
                                       float durationInSeconds, bool useFixedUpdate = false);
    // Adds the clock to an elapsed time once per frame, the first time in the starting frame,
    // and ends in the first frame that finds it at `duration` or more (never in the starting
    // frame). An interrupt, asked right after each addition, ends it early.
    static engine::Routine WaitForSecondsRoutine(float duration, DeltaTimeFunction deltaTimeFunction = {},
                                                 Condition interruptCondition = {});
    // Waits one frame, `delayInFrames` times.
    static engine::Routine WaitForFramesRoutine(int delayInFrames);
    // Calls `actionToRepeat` once a frame, from the starting frame, until the clock summed from
    // the starting frame reaches `duration`; then `completedAction`. An interrupt ends it
    // without `completedAction`.
    static engine::Routine RunInEveryUpdateForAWhileRoutine(float duration, Action actionToRepeat,
                                                            Action completedAction = {},
                                                            Condition interruptCondition = {},
                                                            DeltaTimeFunction deltaTimeFunction = {});
    // After `firstTimeDelay` (when above 0), calls `actionToRepeat` at once and after every
    // `period`, for `duration` in all, then `completedAction`. An interrupt ends the running
    // period; the action then runs once more and the routine ends without `completedAction`.
    static engine::Routine RunPeriodicallyForAWhileRoutine(float duration, float period, Action actionToRepeat,
                                                           float firstTimeDelay, Action completedAction = {},
                                                           Condition interruptCondition = {},
                                                           DeltaTimeFunction deltaTimeFunction = {});
    // Calls `actionToRepeat` once a frame until the interrupt answers true, then
    // `completedAction`; without an interrupt until its owner stops it.
    static engine::Routine RunForeverInEveryUpdateRoutine(Action actionToRepeat, Action completedAction = {},
                                                          Condition interruptCondition = {});

    static void Describe(engine::TypeBuilder<RoutineHost>& t);

private:
    static engine::Ref<RoutineHost> instance_;
};

}  // namespace game
