/*
 * Drives the kit's routines frame by frame and checks when their actions, completion callbacks and
 * interrupts take effect. The RoutineHost functions build a routine and StartRoutine runs it; the
 * first step happens inside that call, so run counts include it besides the frames that follow.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "kit/KitTest.h"
#include "kit/core/RoutineHost.h"
#include "kit/core/RoutineHostExtensions.h"

namespace {

using kit::RoutineHost;
using kit::RoutineHostExtensions;
using kit::TimeHelper;

// An empty behaviour that serves as a routine's owner and is then destroyed.
class Asker : public engine::Behaviour {};

class KitRoutineHostTest : public test::KitTest {
protected:
    // The time scale is global, and one test leaves it at 0, which would stop game time for the
    // tests after it.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        test::KitTest::TearDown();
    }
};

TEST_F(KitRoutineHostTest, DelayedActionOnRealTimeRunsWhileTheGameIsStoppedAndOnGameTimeItWaits) {
    engine::Time::setTimeScale(0);
    bool real = false, scaled = false;
    // The delta function decides the clock. The second routine uses the default, which adds
    // nothing at scale 0, so its two seconds never pass.
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(2, [&] { real = true; }, {}, TimeHelper::UnscaledDeltaTimeFunc()));
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(2, [&] { scaled = true; }));
    // 1.9 seconds stay below the delay of 2, and 0.2 more take it past.
    Seconds(1.9);
    EXPECT_FALSE(real);
    Seconds(0.2);
    EXPECT_TRUE(real);
    Seconds(5);
    EXPECT_FALSE(scaled);
}

TEST_F(KitRoutineHostTest, AnInterruptShortensTheWaitAndTheActionStillRuns) {
    bool stop = false, ran = false;
    RoutineHostExtensions::StartRoutine(RoutineHost::RunDelayedRoutine(10, [&] { ran = true; }, [&] { return stop; }));
    Frames(1);
    // The condition is read on the next frame; it ends the ten-second wait but does not cancel the
    // action.
    stop = true;
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(KitRoutineHostTest, ZeroDurationsRunAtOnceOrOnceThenComplete) {
    std::vector<float> lerp;
    bool lerpDone = false;
    // With no duration there is no way from 0 to 1: the end value is given once, without a 0
    // before it.
    RoutineHostExtensions::StartRoutine(
        RoutineHost::LerpRoutine([&](float v) { lerp.push_back(v); }, [&] { lerpDone = true; }, {}, {}, 0));
    EXPECT_EQ(lerp, (std::vector<float>{1}));
    EXPECT_TRUE(lerpDone) << "inside the start call";

    int repeats = 0;
    bool done = false;
    // Unlike the lerp, this completes a frame later: the action runs in the start call and the
    // callback in the next frame, without another run.
    RoutineHostExtensions::StartRoutine(RoutineHost::RunInEveryUpdateForAWhileRoutine(0, [&] { ++repeats; }, [&] { done = true; }));
    EXPECT_EQ(repeats, 1);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_EQ(repeats, 1);
    EXPECT_TRUE(done);
}

TEST_F(KitRoutineHostTest, LerpGoesFromZeroToExactlyOne) {
    std::vector<float> values;
    RoutineHostExtensions::StartRoutine(RoutineHost::LerpRoutine([&](float v) { values.push_back(v); }, {}, {}, {}, 0.1f));
    Seconds(0.5);
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 1);
    // Leaves out the last value: 1 may appear at the end only, not several times.
    for (size_t i = 1; i + 1 < values.size(); ++i) EXPECT_LT(values[i], 1);
}

TEST_F(KitRoutineHostTest, AGoneOwnerHandsTheRoutineToTheHostWhichSurvivesScenes) {
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<Asker>();
    // Taken while the owner is alive. After the frame the reference is empty, and StartRoutine has
    // to fall back on the host.
    engine::Ref<engine::Behaviour> ref(owner);
    engine::Destroy(owner->gameObject());
    Frames(1);
    ASSERT_EQ(RoutineHost::Instance() != nullptr, true);
    int frames = 0;
    RoutineHostExtensions::StartRoutine(RoutineHost::RunForeverInEveryUpdateRoutine([&] { ++frames; }), ref);
    // The load would end a routine that belonged to the old scene. One run in the start call and
    // two frames make at least 3.
    ASSERT_TRUE(LoadText("Next", R"({"scene": "Next", "objects": []})"));
    Frames(2);
    EXPECT_GE(frames, 3);
    EXPECT_EQ(RoutineHost::Instance()->gameObject()->name(), "RoutineHost");
}

TEST_F(KitRoutineHostTest, ForeverCompletesOnlyWhenInterrupted) {
    bool stop = false, done = false;
    int runs = 0;
    auto handle = RoutineHostExtensions::StartRoutine(
        RoutineHost::RunForeverInEveryUpdateRoutine([&] { ++runs; }, [&] { done = true; }, [&] { return stop; }));
    Frames(5);
    EXPECT_FALSE(done);
    stop = true;
    Frames(1);
    EXPECT_TRUE(done);
    // One run in the start call and five frames make 6; the frame that sees the interrupt adds
    // none.
    EXPECT_EQ(runs, 6);

    bool stoppedDone = false;
    auto other = RoutineHostExtensions::StartRoutine(RoutineHost::RunForeverInEveryUpdateRoutine([] {}, [&] { stoppedDone = true; }));
    // Stopping by handle skips the completion callback, which an interrupt does call.
    RoutineHostExtensions::StopRoutine(other);
    Frames(2);
    EXPECT_FALSE(stoppedDone);
}

TEST_F(KitRoutineHostTest, PeriodicActionRunsAtEachPeriodAndAnInterruptLetsItRunOnceMore) {
    int runs = 0;
    bool done = false;
    RoutineHostExtensions::StartRoutine(
        RoutineHost::RunPeriodicallyForAWhileRoutine(1.0f, 0.25f, [&] { ++runs; }, 0, [&] { done = true; }));
    Seconds(1.2);
    // 1.0 second in periods of 0.25 gives 4 runs; the extra 0.2 seconds leave time for completion.
    EXPECT_EQ(runs, 4);
    EXPECT_TRUE(done);

    runs = 0;
    bool stop = false;
    done = false;
    RoutineHostExtensions::StartRoutine(
        RoutineHost::RunPeriodicallyForAWhileRoutine(10.0f, 1.0f, [&] { ++runs; }, 0, [&] { done = true; }, [&] { return stop; }));
    Seconds(0.5);
    stop = true;
    Frames(2);
    // The first run came at the start. The interrupt at half a second brings the second one early,
    // and completion is not reported within these two frames.
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(done);
}

}  // namespace
