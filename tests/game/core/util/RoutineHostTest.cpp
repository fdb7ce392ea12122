// The persistent routine host, its routine builders with their clocks and interrupts, and
// starting routines on an owner or on the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/util/RoutineHost.h"
#include "game/core/util/RoutineHostExtensions.h"
#include "game/core/util/TimeHelper.h"
#include "tests/game/core/util/UtilTestOwner.h"

namespace game::testing {
namespace {

using engine::Time;

class RoutineHostTest : public UtilTest {};

int HostObjects() {
    int n = 0;
    // Objects already marked for destruction are left out, so a host on its way out is not counted
    // beside its successor.
    for (auto& [go, owned] : engine::Engine::Get().objects())
        if (go->name() == "RoutineHost" && !go->IsDestroyPending()) ++n;
    return n;
}

TEST_F(RoutineHostTest, InstanceIsMadeOnceAndSurvivesSceneLoads) {
    RoutineHost* host = RoutineHost::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(RoutineHost::Instance(), host);
    EXPECT_EQ(HostObjects(), 1);
    EXPECT_EQ(host->gameObject()->name(), "RoutineHost");
    ASSERT_TRUE(Load("Elsewhere"));
    EXPECT_EQ(RoutineHost::Instance(), host);
    EXPECT_EQ(HostObjects(), 1);
}

TEST_F(RoutineHostTest, AHostPlacedInASceneBesideALivingOneDestroysItsWholeObject) {
    // The first host must exist before the scene loads, since the one that is already alive wins.
    RoutineHost* first = RoutineHost::Instance();
    ASSERT_TRUE(LoadText("WithHost", R"({ "scene": "WithHost", "objects": [
        { "name": "sceneHost", "components": [ { "type": "RoutineHost" }, { "type": "UtilTestOwner" } ] } ] })"));
    EXPECT_EQ(engine::GameObject::Find("sceneHost"), nullptr);
    EXPECT_EQ(RoutineHost::Instance(), first);
    ExpectCleanLog();
}

TEST_F(RoutineHostTest, AHostPlacedInASceneWithoutOneBecomesTheInstanceAndIsKept) {
    ASSERT_TRUE(LoadText("WithHost", R"({ "scene": "WithHost", "objects": [
        { "name": "sceneHost", "components": [ { "type": "RoutineHost" } ] } ] })"));
    // Instance has not been called before this point, so the placed component registers itself
    // instead of finding a rival.
    RoutineHost* placed = Get<RoutineHost>("sceneHost");
    EXPECT_EQ(RoutineHost::Instance(), placed);
    ASSERT_TRUE(Load("Elsewhere"));
    EXPECT_EQ(RoutineHost::Instance(), placed);
}

TEST_F(RoutineHostTest, OnceQuittingHasBegunNoHostIsMadeAndAFreshEngineStartsOver) {
    RoutineHost* host = RoutineHost::Instance();
    engine().Quit();
    EXPECT_TRUE(RoutineHost::isQuitting());
    EXPECT_EQ(RoutineHost::Instance(), host) << "the current host is still answered";
    engine::Destroy(host->gameObject());
    Frames(1);
    // Once quitting has begun Instance can answer null, and callers have to allow for it.
    EXPECT_EQ(RoutineHost::Instance(), nullptr);
    EXPECT_EQ(HostObjects(), 0);

    // A delay of 0 frames would run the action inside the starting call, so ran staying false
    // shows that not even the first step was taken. The refusal is a warning and a handle that is
    // not running, not an exception.
    bool ran = false;
    auto handle = RoutineHostExtensions::StartRoutine(
        RoutineHost::RunDelayedInFramesRoutine([&] { ran = true; }, 0), nullptr);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(logs().Contains("quitting", engine::LogType::Warning));
    {
        // The quitting state does not carry over to a new engine. The block destroys this engine
        // before the fixture is torn down.
        engine::Engine fresh;
        EXPECT_FALSE(RoutineHost::isQuitting());
        EXPECT_NE(RoutineHost::Instance(), nullptr);
    }
}

// --- builders ---

// Starts a routine on the test owner and answers the frame it started in.
class BuilderTest : public UtilTest {
protected:
    int Start(engine::Routine r) {
        // Read before the start because a routine's first step runs inside StartCoroutine. A
        // second Start replaces handle but does not stop the earlier routine.
        int start = Time::frameCount();
        handle = owner->StartCoroutine(std::move(r));
        return start;
    }
    engine::Coroutine handle;
};

// A clock that gives the same step at each reading, so a wait depends on the number of readings
// and not on real frame times.
DeltaTimeFunction Constant(float step) {
    return [step] { return step; };
}

TEST_F(BuilderTest, WaitForSecondsCountsTheStartingFrameAndEndsInTheFirstFrameThatFindsItsTime) {
    struct Case {
        const char* what;
        float duration;
        // A factory and not a clock, so a clock that keeps a count is made afresh when its case
        // runs.
        std::function<DeltaTimeFunction()> clock;
        int frames;
    };
    std::vector<Case> cases = {
        {"0.5 + 0.5 reach 1 in the next step, seen a frame later", 1, [] { return Constant(0.5f); }, 2},
        {"the starting frame's value alone is enough", 0.5f, [] { return Constant(0.5f); }, 1},
        {"a wait of 0 still waits one frame", 0, [] { return Constant(0.5f); }, 1},
        {"only the first clock value counts",
         1,
         [] {
             // The counter is shared, so copies of the function object go on counting together.
             // The first reading covers the whole second and later ones give 0; a wait that
             // ignored the starting frame's value would never end.
             auto calls = std::make_shared<int>(0);
             return DeltaTimeFunction([calls] { return (*calls)++ == 0 ? 1.0f : 0.0f; });
         },
         1},
        {"sixty frames of the scaled clock make a second", 1, [] { return DeltaTimeFunction(); }, 60},
    };
    for (auto& c : cases) {
        int endedAt = -1;
        // The empty argument is the interrupt, and an empty clock falls back to scaled time.
        int start = Start(RoutineHost::RunDelayedRoutine(c.duration, [&] { endedAt = Time::frameCount(); }, {}, c.clock()));
        Frames(70);
        EXPECT_EQ(endedAt - start, c.frames) << c.what;
    }
}

TEST_F(BuilderTest, RunDelayedHoldsOnScaledTimeAtScaleZeroAndGoesOnWithTheUnscaledClock) {
    bool scaled = false, unscaled = false;
    Time::setTimeScale(0);
    Start(RoutineHost::RunDelayedRoutine(2, [&] { scaled = true; }));
    Start(RoutineHost::RunDelayedRoutine(2, [&] { unscaled = true; }, {}, TimeHelper::UnscaledDeltaTimeFunc()));
    Seconds(1.9);
    EXPECT_FALSE(unscaled);
    Seconds(0.2);
    EXPECT_TRUE(unscaled);
    Seconds(5);
    EXPECT_FALSE(scaled);
    Time::setTimeScale(1);
    // Nothing was counted at scale 0, so the full two seconds are still to come.
    Seconds(2.1);
    EXPECT_TRUE(scaled);
}

TEST_F(BuilderTest, AnInterruptCutsTheDelayShortAndTheActionStillRuns) {
    float firedAt = -1;
    float started = Time::time();
    // The interrupt ends the wait but does not cancel the action, which runs at about 0.5 s
    // instead of 2 s. To drop the action the coroutine itself has to be stopped.
    Start(RoutineHost::RunDelayedRoutine(
        2, [&] { firedAt = Time::time() - started; }, [&] { return Time::time() - started >= 0.5f; }));
    Seconds(3);
    EXPECT_NEAR(firedAt, 0.5f, 1.5f / 60);
}

TEST_F(BuilderTest, DelayInFramesCountsFramesAndZeroRunsInTheStartingStep) {
    int at = -1;
    int start = Start(RoutineHost::RunDelayedInFramesRoutine([&] { at = Time::frameCount(); }, 3));
    Frames(5);
    EXPECT_EQ(at - start, 3);
    for (int frames : {0, -2}) {
        at = -1;
        start = Start(RoutineHost::RunDelayedInFramesRoutine([&] { at = Time::frameCount(); }, frames));
        // Checked without running a frame: for zero or fewer frames the action has already run
        // when Start returns.
        EXPECT_EQ(at, start) << frames;
    }
    at = -1;
    start = Start(RoutineHost::WaitForFramesRoutine(2));
    EXPECT_TRUE(handle.IsRunning());
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(BuilderTest, LerpGivesZeroFirstGrowingValuesBelowOneAndExactlyOneLast) {
    std::vector<float> values;
    int completed = 0;
    Start(RoutineHost::LerpRoutine([&](float v) { values.push_back(v); }, [&] { ++completed; }, {}, {}, 0.5f));
    EXPECT_EQ(values, std::vector<float>{0.0f}) << "the first step runs in the starting frame";
    Seconds(1);
    ASSERT_GE(values.size(), 30u);
    EXPECT_EQ(values.back(), 1.0f);
    // The loop leaves out the first and last values. Everything between must grow and stay below
    // 1, so the final 1 is given once.
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        EXPECT_GT(values[i], values[i - 1]);
        EXPECT_LT(values[i], 1.0f);
    }
    EXPECT_EQ(completed, 1);
}

TEST_F(BuilderTest, LerpWithNoDurationEndsInTheStartingStepAndAnInterruptSkipsTheFinalOne) {
    std::vector<float> values;
    int completed = 0;
    Start(RoutineHost::LerpRoutine([&](float v) { values.push_back(v); }, [&] { ++completed; }, {}, {}, 0));
    // With no duration the opening 0 is left out and the single value is 1.
    EXPECT_EQ(values, std::vector<float>{1.0f});
    EXPECT_EQ(completed, 1);

    values.clear();
    completed = 0;
    bool stop = false;
    Start(RoutineHost::LerpRoutine([&](float v) { values.push_back(v); }, [&] { ++completed; }, [&] { return stop; },
                                   {}, 1));
    Seconds(0.5);
    stop = true;
    Seconds(1);
    // The completion action runs after an interrupt too, although the value stopped near 0.5 and
    // the final 1 was never given. Completion therefore does not mean that the lerp reached its
    // end.
    EXPECT_EQ(completed, 1);
    ASSERT_FALSE(values.empty());
    EXPECT_LT(values.back(), 0.6f);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(BuilderTest, LerpOnFixedStepsAdvancesByTheFixedStepInsideThePhysicsStep) {
    std::vector<float> values;
    std::vector<bool> inFixed;
    Start(RoutineHost::LerpRoutine(
        [&](float v) {
            values.push_back(v);
            inFixed.push_back(Time::inFixedTimeStep());
        },
        {}, {}, {}, 0.2f, true));
    Seconds(0.5);
    ASSERT_EQ(values.size(), 11u) << "0, then ten steps of 0.02 / 0.2 with the last one 1";
    EXPECT_NEAR(values[1], 0.1f, 1e-6f);
    EXPECT_EQ(values.back(), 1.0f);
    // The first value is given inside the starting call, before any physics step; the later ones
    // come from within the step.
    EXPECT_FALSE(inFixed[0]);
    EXPECT_TRUE(inFixed[1]);
}

TEST_F(BuilderTest, LerpWithoutALerpActionLogsAnErrorAndDoesNothingElse) {
    bool completed = false;
    // The duration of 0 would complete at once, so the missing completion comes from the empty
    // lerp action.
    Start(RoutineHost::LerpRoutine({}, [&] { completed = true; }, {}, {}, 0));
    Frames(1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(logs().Contains("lerp action cannot be null", engine::LogType::Error));
}

TEST_F(BuilderTest, EveryUpdateForAWhileRepeatsEachFrameThenCompletesUnlessInterrupted) {
    int calls = 0, completed = 0;
    int start = Start(RoutineHost::RunInEveryUpdateForAWhileRoutine(1, [&] { ++calls; }, [&] { ++completed; }, {},
                                                                    Constant(0.25f)));
    // With steps of 0.25 the action runs in the starting frame and the next three. The fourth
    // frame finds the full 1 reached and completes without another call.
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Since(start), 4);

    calls = completed = 0;
    bool stop = false;
    Start(RoutineHost::RunInEveryUpdateForAWhileRoutine(1, [&] { ++calls; }, [&] { ++completed; },
                                                        [&] { return stop; }));
    Frames(10);
    stop = true;
    Seconds(2);
    // One call in the starting frame and ten after it. Here an interrupt skips the completion
    // action, unlike in LerpRoutine.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(completed, 0);
}

class PeriodicTest : public BuilderTest {
protected:
    std::vector<float> actions;
    float completedAt = -1;
    float started = 0;
    engine::Routine Periodic(float duration, float period, float firstDelay, std::function<bool()> interrupt = {}) {
        // Times are measured from the moment the routine is built, so it has to be started in the
        // same frame.
        started = Time::time();
        return RoutineHost::RunPeriodicallyForAWhileRoutine(
            duration, period, [this] { actions.push_back(Time::time() - started); }, firstDelay,
            [this] { completedAt = Time::time() - started; }, std::move(interrupt));
    }
};

TEST_F(PeriodicTest, ActsAtTheStartAndAfterEveryPeriodAndCompletesAtTheDuration) {
    struct Case {
        float duration, period, firstDelay;
        std::vector<float> actions;
        float completedAt;
    };
    // The duration counts from the end of the first delay: 0.5 + 2 completes at 2.5. The last
    // period is cut short when the duration ends inside it, so 2.5 with a period of 1 completes at
    // 2.5 and not at 3, with no action at the end. A duration of 0 still acts once.
    std::vector<Case> cases = {
        {3, 1, 0, {0, 1, 2}, 3},
        {2.5f, 1, 0, {0, 1, 2}, 2.5f},
        {2, 1, 0.5f, {0.5f, 1.5f}, 2.5f},
        {0, 1, 0, {0}, 0},
    };
    for (auto& c : cases) {
        actions.clear();
        completedAt = -1;
        Start(Periodic(c.duration, c.period, c.firstDelay));
        Seconds(5);
        // A fatal check, because the loop below indexes both lists by the same i.
        ASSERT_EQ(actions.size(), c.actions.size()) << c.duration << "/" << c.period;
        for (size_t i = 0; i < actions.size(); ++i) EXPECT_NEAR(actions[i], c.actions[i], 1.5f / 60) << i;
        EXPECT_NEAR(completedAt, c.completedAt, 1.5f / 60) << c.duration << "/" << c.period;
    }
}

TEST_F(PeriodicTest, AnInterruptEndsThePeriodActsOnceMoreAndNeverCompletes) {
    bool stop = false;
    Start(Periodic(10, 1, 0, [&] { return stop; }));
    Seconds(1.5);
    stop = true;
    Seconds(3);
    // The actions fall at 0, at 1 and, as the interrupt cuts the running period short, at about
    // 1.5.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_NEAR(actions[2], 1.5f, 1.5f / 60);
    EXPECT_EQ(completedAt, -1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(PeriodicTest, AnInterruptDuringTheFirstDelayOnlyShortensIt) {
    bool stop = false;
    Start(Periodic(2, 1, 5, [&] { return stop; }));
    Seconds(1);
    EXPECT_TRUE(actions.empty());
    stop = true;
    Frames(2);
    EXPECT_EQ(actions.size(), 1u) << "the delay ends and the action runs before the routine sees the interrupt";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(BuilderTest, ForeverRepeatsEachFrameUntilTheInterruptThenCompletes) {
    int calls = 0, completed = 0;
    bool stop = false;
    Start(RoutineHost::RunForeverInEveryUpdateRoutine([&] { ++calls; }, [&] { ++completed; }, [&] { return stop; }));
    Frames(5);
    EXPECT_EQ(calls, 6);
    stop = true;
    Frames(3);
    // The interrupt is looked at before the action, so the count stays at the starting call plus
    // five. Here the completion action does run after an interrupt.
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(completed, 1);

    calls = 0;
    Start(RoutineHost::RunForeverInEveryUpdateRoutine([&] { ++calls; }));
    Seconds(10);
    EXPECT_GE(calls, 600);
    EXPECT_TRUE(handle.IsRunning());
}

// --- starting on an owner or on the host ---

TEST_F(RoutineHostTest, StartRoutineWithAGoneOwnerRunsOnTheHostAndSurvivesASceneChange) {
    engine::Ref<engine::Behaviour> gone(owner);
    engine::Destroy(owner->gameObject());
    Frames(1);
    // A reference to a destroyed owner compares equal to null, which is what sends the routine to
    // the host.
    ASSERT_EQ(gone, nullptr);
    int ticks = 0;
    auto handle = RoutineHostExtensions::StartRoutine(RoutineHost::RunForeverInEveryUpdateRoutine([&] { ++ticks; }), gone);
    ASSERT_TRUE(handle.IsRunning());
    EXPECT_EQ(handle.state()->owner.tryGet(), RoutineHost::Instance());
    ASSERT_TRUE(Load("Elsewhere"));
    Frames(3);
    EXPECT_TRUE(handle.IsRunning());

    int before = ticks;
    // Null as the owner means the host here as well, so a routine that fell back to it can be
    // stopped without naming it.
    RoutineHostExtensions::StopRoutine(handle, nullptr);
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks, before);
}

TEST_F(RoutineHostTest, StartRoutineWithALivingOwnerEndsWithItsScene) {
    // An empty action is accepted; the routine then just keeps running.
    auto handle = RoutineHostExtensions::StartRoutine(RoutineHost::RunForeverInEveryUpdateRoutine({}), owner);
    EXPECT_EQ(handle.state()->owner.tryGet(), owner);
    EXPECT_EQ(HostObjects(), 0) << "no host is made when the owner lives";
    ASSERT_TRUE(Load("Elsewhere"));
    EXPECT_FALSE(handle.IsRunning());

    auto onHost = RoutineHostExtensions::StartRoutine(RoutineHost::RunForeverInEveryUpdateRoutine({}), nullptr);
    // Naming the host has the same effect as passing null.
    RoutineHostExtensions::StopRoutine(onHost, RoutineHost::Instance());
    Frames(1);
    EXPECT_FALSE(onHost.IsRunning());
}

}  // namespace
}  // namespace game::testing
