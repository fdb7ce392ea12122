/*
 * Both calls try the owner first and differ in the fallback: starting goes through
 * RoutineHost::Instance(), while stopping asks the current scheduler directly, which needs only
 * the handle.
 */
#include "game/core/util/RoutineHostExtensions.h"

#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/core/util/RoutineHost.h"

namespace game {

engine::Coroutine RoutineHostExtensions::StartRoutine(engine::Routine routine,
                                                      const engine::Ref<engine::Behaviour>& owner) {
    engine::Behaviour* target = owner.tryGet();
    if (!target) target = RoutineHost::Instance();
    // Not a repeat of the test above: Instance() can itself return null, and this catches owner
    // and host both being gone.
    if (!target) {
        engine::Log::Warning("StartRoutine: the application is quitting and no routine host is left; routine dropped");
        return {};
    }
    return target->StartCoroutine(std::move(routine));
}

void RoutineHostExtensions::StopRoutine(const engine::Coroutine& handle, const engine::Ref<engine::Behaviour>& owner) {
    if (engine::Behaviour* target = owner.tryGet()) {
        target->StopCoroutine(handle);
        return;
    }
    // A routine of a gone owner has ended already; what is left may run on the host.
    if (engine::RoutineScheduler* routines = engine::RoutineScheduler::Current()) routines->Stop(handle);
}

}  // namespace game
