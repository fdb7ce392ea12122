#pragma once
// Starting and stopping a routine on a given owner, or on the persistent host when the owner
// is gone (null or destroyed).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace game {

class RoutineHostExtensions {
public:
    // Starts `routine` on `owner`, or on RoutineHost::Instance() when the owner is gone; the
    // routine then survives scene loads. Once quitting has begun and no host is left, the
    // routine is dropped and the handle is empty.
    static engine::Coroutine StartRoutine(engine::Routine routine, const engine::Ref<engine::Behaviour>& owner);
    // Stops the routine of `handle`. A gone owner stands for the host; no host is made just to
    // stop something, since no routine can run on a host that does not exist.
    static void StopRoutine(const engine::Coroutine& handle, const engine::Ref<engine::Behaviour>& owner);
};

}  // namespace game
