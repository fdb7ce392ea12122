/*
 * Starts coroutines on a Host component, runs whole frames or seconds of simulated time, and
 * checks when the routines resume or that they never do. The fixture loads a scene with one Host,
 * which has no behaviour of its own and serves as the owner of routines. Routine bodies report
 * through flags, counters and lists that live in the test, so those locals have to outlive the
 * frames in which a routine can still resume.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    static void Describe(TypeBuilder<Host>&) {}
};
ENGINE_REGISTER_COMPONENT(Host);

// Destroys `target` in Update and starts a routine on it in LateUpdate, in the same frame.
class LateStarter : public Behaviour {
public:
    Host* target = nullptr;
    std::function<Routine()> make;
    void Update() override {
        if (target) Destroy(target);
    }
    void LateUpdate() override {
        if (target) target->StartCoroutine(make());
        // Cleared so that the pair acts in one frame; later Updates must not touch a host that has
        // been destroyed.
        target = nullptr;
    }
};

class RoutineTest : public test::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("R", R"({ "scene": "R", "objects": [ { "name": "host", "components": [ { "type": "Host" } ] } ] })"));
        host = Get<Host>("host");
    }
};

// The arguments are copied into the coroutine's frame, but `ran` is just a pointer: its flag must
// live until the routine ends or is dropped.
Routine WaitThen(float seconds, bool realtime, bool* ran) {
    if (realtime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    *ran = true;
}

TEST_F(RoutineTest, TheActionNeverRunsWhenTheOwnerGoesButStillRunsWhenOnlyDisabled) {
    struct Case {
        const char* what;
        std::function<void(Host*)> act;
        bool runs;
    };
    std::vector<Case> cases = {
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, false},
        {"object destroyed", [](Host* h) { Destroy(h->gameObject()); }, false},
        {"component destroyed", [](Host* h) { Destroy(h); }, false},
        {"scene unloaded", [](Host*) { SceneManager::LoadScene("Other"); }, false},
        {"component disabled", [](Host* h) { h->setEnabled(false); }, true},
    };
    SceneManager::RegisterSceneText("Other", R"({ "objects": [] })");
    for (auto& c : cases) {
        // The acts destroy, switch off or unload the host, so a case cannot use the one left by
        // the case before.
        ASSERT_TRUE(LoadText("R", R"({ "scene": "R", "objects": [ { "name": "host", "components": [ { "type": "Host" } ] } ] })"));
        Host* h = Get<Host>("host");
        bool ran = false;
        h->StartCoroutine(WaitThen(0.5f, false, &ran));
        // Two frames, about 0.03 s, leave the 0.5 s wait pending when the act comes. The full
        // second after it is enough for a surviving routine to finish.
        Frames(2);
        c.act(h);
        Seconds(1);
        EXPECT_EQ(ran, c.runs) << c.what;
    }
}

TEST_F(RoutineTest, GameTimeWaitsHoldAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    bool game = false, real = false;
    host->StartCoroutine(WaitThen(0.5f, false, &game));
    host->StartCoroutine(WaitThen(0.5f, true, &real));
    Time::setTimeScale(0);
    Seconds(1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::setTimeScale(1);
    // The frozen second counted for nothing, so the game wait still needs its whole 0.5 s; 0.6
    // leaves a margin.
    Seconds(0.6);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, AWaitResumesInTheFirstFrameThatReachesItsTime) {
    std::vector<int> frames;
    // A lambda coroutine reaches its captures through the lambda object, so `r` has to stay alive
    // until the routine is done. Calling a temporary lambda here would leave them dangling at the
    // first resume.
    auto r = [&]() -> Routine {
        co_await WaitForSeconds(0.1f);  // 6 frames of 1/60 s
        frames.push_back(Time::frameCount());
        co_await WaitForSeconds(0);
        frames.push_back(Time::frameCount());
        co_await WaitFrames(3);
        frames.push_back(Time::frameCount());
    };
    int start = Time::frameCount();
    host->StartCoroutine(r());
    Seconds(1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0] - start, 6);
    // A wait of zero still gives up the current frame and resumes in the next one.
    EXPECT_EQ(frames[1] - frames[0], 1);
    EXPECT_EQ(frames[2] - frames[1], 3);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndAndAStoppedRoutineNeverResumes) {
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await NextFrame();
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        co_await inner();
        log.push_back("outer end");
        // A condition that never holds keeps the outer routine alive, so StopCoroutine below has
        // something to stop.
        co_await WaitUntil([] { return false; });
    };
    Coroutine handle = host->StartCoroutine(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"})) << "runs at once to its first wait";
    Frames(2);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_TRUE(handle.IsRunning());
    host->StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());

    bool ran = false;
    Coroutine second = host->StartCoroutine(WaitThen(0.1f, false, &ran));
    host->StopAllCoroutines();
    Seconds(0.5);
    EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAnErrorAndAThrowEndsOnlyThatRoutine) {
    host->gameObject()->SetActive(false);
    bool ran = false;
    EXPECT_FALSE(host->StartCoroutine(WaitThen(0, false, &ran)).IsRunning());
    EXPECT_TRUE(logs().Contains("inactive", LogType::Error));
    host->gameObject()->SetActive(true);

    bool after = false;
    auto failing = [&]() -> Routine {
        // Waiting a frame first makes the throw happen when the routine is resumed by the frame
        // loop, not inside StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(failing());
    // Started after the failing routine and still waiting when that one throws, so it shows that
    // the others carry on.
    host->StartCoroutine(WaitThen(0.1f, false, &after));
    Seconds(0.5);
    EXPECT_TRUE(after);
    EXPECT_TRUE(logs().Contains("boom", LogType::Exception));
}

TEST_F(RoutineTest, StepAndEndOfFrameWaitsResumeAfterFramesWithoutThemButNotOnAnOwnerOnItsWayOut) {
    int steps = 0, ends = 0;
    auto onSteps = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForFixedUpdate();
            ++steps;
        }
    };
    auto onEnds = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForEndOfFrame();
            ++ends;
        }
    };
    for (int round = 1; round <= 2; ++round) {
        Frames(5);  // nothing waits for either point meanwhile
        host->StartCoroutine(onSteps());
        host->StartCoroutine(onEnds());
        Frames(10);
        // The counters run on across rounds: 3 after the first, 6 after the second. The second
        // round shows that both wait points work again after frames in which nothing used them.
        EXPECT_EQ(steps, 3 * round);
        EXPECT_EQ(ends, 3 * round);
    }

    auto* starter = GameObject::Create("starter")->AddComponent<LateStarter>();
    starter->target = host;
    starter->make = onEnds;
    Frames(3);
    // Still the 6 from the two rounds: a routine started in LateUpdate on a host destroyed in that
    // frame's Update must not reach the end-of-frame point, where it would make this 7 or more.
    EXPECT_EQ(ends, 6);
}

}  // namespace
