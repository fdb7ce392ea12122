#include "game/core/util/RoutineTaskBridge.h"

namespace game {

engine::Routine RoutineTaskBridge::tempRoutine(engine::Routine routine,
                                               std::function<void(std::exception_ptr)> afterExecutionCallback) {
    std::exception_ptr error;
    try {
        co_await std::move(routine);
    } catch (...) {
        error = std::current_exception();
    }
    afterExecutionCallback(error);
}

engine::Task<> RoutineTaskBridge::ExecuteRoutineAsync(engine::Ref<engine::Behaviour> owner, engine::Routine routine) {
    engine::Task<> finished;
    {
        engine::Behaviour* target = owner.get();
        // Only the wrapper holds the source: when the wrapper goes unfinished, the source goes
        // with it and abandons this task, freeing whatever awaits it.
        engine::TaskCompletionSource<> source;
        source.BindOwner(target);
        finished = source.task();
        target->StartCoroutine(tempRoutine(std::move(routine), [source](std::exception_ptr error) mutable {
            if (error) source.TrySetException(error);
            else source.TrySetResult();
        }));
    }
    co_await finished;
}

}  // namespace game
