#pragma once
// The kit's hidden, persistent host of routines whose asker is gone or is no component, and
// the kit's ready-made routines. Every factory returns a routine that has not started; start
// it with RoutineHostExtensions::StartRoutine. A missing time function means scaled time, a
// missing interrupt never interrupts, a missing completed action is skipped.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "kit/core/TimeHelper.h"

namespace kit {

class RoutineHost : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // The live host; one named "RoutineHost" is made when none lives. Null once quitting began.
    static RoutineHost* Instance();
    static bool IsQuitting();
    // One shared wait for the next physics step.
    static inline const engine::WaitForFixedUpdate waitForFixedUpdate{};

    void Awake() override;
    void OnApplicationQuit() override;

    // Sums the time function once a frame, the first time in the starting step; ends at the
    // first frame that finds `duration` reached (never in the starting step) or at an interrupt.
    static engine::Routine WaitForSecondsRoutine(float duration, DeltaTimeFunction deltaTimeFunction = {},
                                                 Condition interruptCondition = {});
    // The wait above, then `action`; an interrupt shortens the wait and the action still runs.
    static engine::Routine RunDelayedRoutine(float delayInSeconds, Action action, Condition interruptCondition = {},
                                             DeltaTimeFunction deltaTimeFunction = {});
    static engine::Routine RunDelayedInFramesRoutine(Action action, int delayInFrames = 1);
    static engine::Routine WaitForFramesRoutine(int delayInFrames);
    // Progress 0, rising values below 1, then exactly 1, then `completedAction`; a duration of 0
    // or less gives the single call with 1. An interrupt runs `completedAction` without the 1.
    static engine::Routine LerpRoutine(std::function<void(float)> lerpAction, Action completedAction = {},
                                       Condition interruptCondition = {}, DeltaTimeFunction deltaTimeFunction = {},
                                       float durationInSeconds = 1.0f, bool useFixedUpdate = false);
    // `actionToRepeat` once a frame (at least once) until `duration` has passed, then
    // `completedAction`; an interrupt ends it without.
    static engine::Routine RunInEveryUpdateForAWhileRoutine(float duration, Action actionToRepeat,
                                                            Action completedAction = {},
                                                            Condition interruptCondition = {},
                                                            DeltaTimeFunction deltaTimeFunction = {});
    // `actionToRepeat` at the start of each `period` for `duration` in all, after a first wait
    // of `firstTimeDelay` when above 0. An interrupt cuts the period short, the action runs once
    // more, and the routine ends without `completedAction`.
    static engine::Routine RunPeriodicallyForAWhileRoutine(float duration, float period, Action actionToRepeat,
                                                           float firstTimeDelay = 0, Action completedAction = {},
                                                           Condition interruptCondition = {},
                                                           DeltaTimeFunction deltaTimeFunction = {});
    // `actionToRepeat` once a frame until interrupted, then `completedAction`.
    static engine::Routine RunForeverInEveryUpdateRoutine(Action actionToRepeat, Action completedAction = {},
                                                          Condition interruptCondition = {});

    static void ResetForTests();

private:
    static engine::Ref<RoutineHost> instance_;
};

}  // namespace kit
