// Routines awaited as tasks and tasks awaited in routines, with owners that die on the way.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "game/core/util/RoutineHost.h"
#include "game/core/util/RoutineTaskBridge.h"
#include "tests/game/core/util/UtilTestOwner.h"

namespace game::testing {
namespace {

using engine::Task;
using engine::Time;

class RoutineTaskBridgeTest : public UtilTest {};

// Counts frames from the call: after two the task is still open, and the third ends both the
// routine and the awaiter, so nothing is lost in handing over between them.
TEST_F(RoutineTaskBridgeTest, ARoutineRunAsATaskCompletesAtItsEndAndTheAwaiterGoesOn) {
    int resumedAt = -1;
    // The body reads `resumedAt` and `owner` through the closure, not from its own frame, so the
    // closure has to live until the task is done.
    auto awaiter = [&]() -> Task<> {
        co_await RoutineTaskBridge::ExecuteRoutineAsync(owner, RoutineHost::WaitForFramesRoutine(3));
        resumedAt = Time::frameCount();
    };
    int start = Time::frameCount();
    Task<> t = awaiter();
    Frames(2);
    EXPECT_FALSE(t.IsCompleted());
    Frames(1);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(resumedAt - start, 3);

    Task<> immediate = RoutineTaskBridge::ExecuteRoutineAsync(owner, RoutineHost::WaitForFramesRoutine(0));
    EXPECT_TRUE(immediate.IsCompletedSuccessfully()) << "a routine without waits ends in the call";
}

TEST_F(RoutineTaskBridgeTest, WhenTheRoutineDoesNotReachItsEndTheTaskNeverCompletesAndItsAwaiterIsFreed) {
    struct Case {
        const char* what;
        std::function<void(UtilTestOwner*)> act;
    };
    // Each act cuts the routine off before its one second of waiting is over, so its end is not
    // reached.
    std::vector<Case> cases = {
        {"object deactivated", [](UtilTestOwner* o) { o->gameObject()->SetActive(false); }},
        {"owner destroyed", [](UtilTestOwner* o) { engine::Destroy(o->gameObject()); }},
        {"scene unloaded", [](UtilTestOwner*) { engine::SceneManager::LoadScene("Elsewhere"); }},
        {"routine stopped", [](UtilTestOwner* o) { o->StopAllCoroutines(); }},
    };
    for (auto& c : cases) {
        // The act of the pass before may have destroyed or switched off the owner, so each pass
        // loads the scene anew and works on `o`; the fixture's `owner` points into the scene this
        // load replaces.
        ASSERT_TRUE(LoadText("UtilScene", kOwnerScene));
        auto* o = Get<UtilTestOwner>("owner");
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        bool resumed = false;
        // `keep` is a parameter because parameters are moved into the coroutine's frame, while
        // captures stay in the closure. After the call the frame holds the only share, so `watch`
        // expires just when the frame is destroyed, even though `t` is still held here.
        auto awaiter = [&resumed](engine::Ref<engine::Behaviour> who, std::shared_ptr<int> keep) -> Task<> {
            co_await RoutineTaskBridge::ExecuteRoutineAsync(who, RoutineHost::WaitForSecondsRoutine(1));
            resumed = true;
            (void)keep;
        };
        Task<> t = awaiter(o, std::move(held));
        Frames(2);
        c.act(o);
        // Longer than the routine's one second, so a routine that had survived the act would have
        // resumed the awaiter by now.
        Seconds(2);
        EXPECT_FALSE(resumed) << c.what;
        EXPECT_FALSE(t.IsCompleted()) << c.what;
        EXPECT_TRUE(watch.expired()) << c.what << ": the awaiting frame is freed";
    }
}

TEST_F(RoutineTaskBridgeTest, AMissingOwnerOrAFailingRoutineFailsTheTask) {
    // No frame runs before the check: the missing owner is reported through the returned task, at
    // once, and not as an exception out of the call itself.
    Task<> noOwner = RoutineTaskBridge::ExecuteRoutineAsync(nullptr, RoutineHost::WaitForFramesRoutine(1));
    ASSERT_TRUE(noOwner.IsFaulted());
    EXPECT_THROW(noOwner.Result(), engine::MissingReferenceError);

    // The wait comes first so that the exception is thrown in a later frame, when the starting
    // call has already returned and just the task can carry it.
    auto failing = []() -> engine::Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("routine broke");
    };
    Task<> t = RoutineTaskBridge::ExecuteRoutineAsync(owner, failing());
    Frames(2);
    ASSERT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST_F(RoutineTaskBridgeTest, ATaskAwaitedAsARoutineEndsInTheFrameItFinishesInAnyWay) {
    struct Case {
        const char* what;
        std::function<void(engine::TaskCompletionSource<int>&)> finish;
    };
    // A failure ends the wait just as a result does. The exception is not thrown into the waiting
    // routine, which goes on past its co_await in both cases and leaves the failure to be read
    // from the task.
    std::vector<Case> cases = {
        {"completed", [](auto& s) { s.SetResult(7); }},
        {"failed", [](auto& s) { s.TrySetException(std::make_exception_ptr(std::runtime_error("x"))); }},
    };
    for (auto& c : cases) {
        engine::TaskCompletionSource<int> source;
        bool after = false;
        auto waiting = [&after](Task<int> task) -> engine::Routine {
            co_await RoutineTaskBridge::WaitAsRoutine(std::move(task));
            after = true;
        };
        engine::Coroutine handle = owner->StartCoroutine(waiting(source.task()));
        Frames(3);
        EXPECT_FALSE(after) << c.what;
        c.finish(source);
        Frames(1);
        EXPECT_TRUE(after) << c.what;
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        if (source.task().IsFaulted()) {
            EXPECT_THROW(source.task().Result(), std::runtime_error);  // observed: no unobserved-failure log
        }
    }
    bool after = false;
    auto done = [&after]() -> engine::Routine {
        // No frame runs between the start and the check, so the wait must not yield even once for
        // a task that is already done.
        co_await RoutineTaskBridge::WaitAsRoutine(engine::CompletedTask());
        after = true;
    };
    owner->StartCoroutine(done());
    EXPECT_TRUE(after) << "a finished task ends the wait in the starting step";
}

TEST_F(RoutineTaskBridgeTest, ATaskThatCanNoLongerFinishEndsTheAwaitingRoutineSilently) {
    bool after = false;
    auto waiting = [&after](Task<> task) -> engine::Routine {
        co_await RoutineTaskBridge::WaitAsRoutine(std::move(task));
        after = true;
    };
    // Declared outside the block, so that the routine can still be asked about after the source is
    // gone. The routine was given the task and not the source, so it does not keep the source
    // alive.
    engine::Coroutine handle;
    {
        engine::TaskCompletionSource<> source;
        handle = owner->StartCoroutine(waiting(source.task()));
        Frames(2);
    }  // the last copy of the source goes: nothing can complete the task now
    Frames(2);
    // Unlike after a failed task, the code behind the co_await must not run: the routine ends at
    // its wait, and the log stays empty.
    EXPECT_FALSE(after);
    EXPECT_FALSE(handle.IsRunning());
    ExpectCleanLog();
}

}  // namespace
}  // namespace game::testing
