#pragma once
// Starting and stopping a kit routine on its asker when that is a live component, otherwise on
// the kit's persistent RoutineHost.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace kit {

class RoutineHostExtensions {
public:
    // An empty handle when neither the owner nor a host lives (the application is quitting).
    static engine::Coroutine StartRoutine(engine::Routine routine, const engine::Ref<engine::Behaviour>& routineOwner = {});
    // On the owner when it lives; nothing once the application no longer runs; else on the host.
    static void StopRoutine(const engine::Coroutine& handle, const engine::Ref<engine::Behaviour>& routineOwner = {});
};

// Timed calls on one given component, on the engine's own waits; they end with it.
class WaitAndDoUtil {
public:
    static engine::Coroutine WaitAndDo(engine::Behaviour& owner, float waitTime, std::function<void()> action);
    static engine::Coroutine WaitAndDoRealtime(engine::Behaviour& owner, float waitTime, std::function<void()> action);
};

}  // namespace kit
