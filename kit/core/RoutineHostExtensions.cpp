#include "kit/core/RoutineHostExtensions.h"

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "kit/core/RoutineHost.h"

namespace kit {
namespace {

engine::Behaviour* Live(const engine::Ref<engine::Behaviour>& owner) {
    engine::Behaviour* b = owner.tryGet();
    return b && !b->IsDestroyPending() ? b : nullptr;
}

engine::Routine WaitThen(float seconds, bool realtime, std::function<void()> action) {
    if (realtime) co_await engine::WaitForSecondsRealtime(seconds);
    else co_await engine::WaitForSeconds(seconds);
    action();
}

}  // namespace

engine::Coroutine RoutineHostExtensions::StartRoutine(engine::Routine routine,
                                                      const engine::Ref<engine::Behaviour>& routineOwner) {
    engine::Behaviour* target = Live(routineOwner);
    if (!target) target = RoutineHost::Instance();
    if (!target) return {};
    return target->StartCoroutine(std::move(routine));
}

void RoutineHostExtensions::StopRoutine(const engine::Coroutine& handle,
                                        const engine::Ref<engine::Behaviour>& routineOwner) {
    if (engine::Behaviour* owner = Live(routineOwner)) {
        owner->StopCoroutine(handle);
        return;
    }
    if (RoutineHost::IsQuitting() || !engine::Engine::Current()) return;
    if (RoutineHost* host = RoutineHost::Instance()) host->StopCoroutine(handle);
}

engine::Coroutine WaitAndDoUtil::WaitAndDo(engine::Behaviour& owner, float waitTime, std::function<void()> action) {
    return owner.StartCoroutine(WaitThen(waitTime, false, std::move(action)));
}

engine::Coroutine WaitAndDoUtil::WaitAndDoRealtime(engine::Behaviour& owner, float waitTime,
                                                   std::function<void()> action) {
    return owner.StartCoroutine(WaitThen(waitTime, true, std::move(action)));
}

}  // namespace kit
