// The tween core: timing, eases, loops, kill and complete, awaiting, time bases, ids, targets.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it is there so that a test has a component to call StartCoroutine
// on.
class TweenHost : public Behaviour {
public:
    static void Describe(TypeBuilder<TweenHost>&) {}
};
ENGINE_REGISTER_COMPONENT(TweenHost);

// The start of a tween is read from the transform, so tests that run several tweens in a row
// either reset the position or reckon with where the last one left it.
class TweenTest : public test::EngineTest {
protected:
    GameObject* go = nullptr;
    Transform* t = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("mover");
        t = go->transform();
        Frames(1);
    }
    float X() const { return t->position().x; }
};

// Compares by distance, for points along a path where rounding may show. End points are compared
// with EXPECT_EQ instead, since a tween must land on them exactly.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_LT(Vector3::Distance(a, b), tolerance) << a.x << ", " << a.y << ", " << a.z;
}

// Sets the flag as soon as the await returns, whether the tween completed or was killed, so a test
// that cares about the difference also needs OnComplete. The flag must outlive the coroutine.
Task<> AwaitInTask(Tween tween, bool* done) {
    co_await tween;
    *done = true;
}

// The same await inside a coroutine, which needs a host component to run it.
Routine AwaitInRoutine(Tween tween, bool* done) {
    co_await tween;
    *done = true;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the table of enum names, so an ease added to that table is checked here without a
    // change to the test.
    for (const auto& [name, ease] : EnumNames<Ease>::values) {
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5) << name;
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-5) << name;
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.75f), 1.05f);
    // The optional third argument sets how far a Back ease overshoots: a larger one goes further
    // past the end.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.75f, 5), EvaluateEase(Ease::OutBack, 0.75f));
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.25f), 0);
    EXPECT_NEAR(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(EvaluateEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
}

TEST_F(TweenTest, AnOutBackMoveOvershootsAndLandsExactlyAtItsEnd) {
    int completions = 0;
    Tween tw = DOMove(t, {100, 50, 0}, 1).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
    Seconds(0.25);
    EXPECT_LT(X(), 100);
    Seconds(0.5);  // 0.75 s
    // At 0.75 the ease is above 1.05, as EaseTest checks, so x stands past its end value before it
    // comes back.
    EXPECT_GT(X(), 100);
    EXPECT_GT(t->position().y, 50);
    Seconds(0.25);  // 1 s
    EXPECT_EQ(t->position(), Vector3(100, 50, 0));
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.IsActive());
    // The extra half second shows that OnComplete is not called again once the tween is gone.
    Seconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndASetting) {
    EXPECT_EQ(Tweens::defaultEase, Ease::OutQuad);
    DOMoveX(t, 100, 1);
    Seconds(0.5);
    // OutQuad at half time is 0.75, which a linear ease would miss by 25 units.
    EXPECT_NEAR(X(), 75, 0.5);
    // A tween takes the default ease when it is made: the setting is put back right after the
    // call, and the tween still runs linearly. It has to be put back because it is static and
    // would reach other tests.
    Tweens::defaultEase = Ease::Linear;
    DOMoveX(t, 0, 1);
    Tweens::defaultEase = Ease::OutQuad;
    Seconds(0.5);
    // The later (linear) tween wins: halfway from where it started (at 75 + a frame).
    EXPECT_NEAR(X(), 38, 1.5);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalAndCountTheirSteps) {
    struct Case {
        LoopType type;
        float atHalfOfSecondLoop, atEnd;
    };
    // In the second loop Restart runs 0 to 100 again, Yoyo runs 100 to 0 and Incremental runs 100
    // to 200, which gives 50, 50 and 150 at its middle.
    for (Case c : {Case{LoopType::Restart, 50, 100}, Case{LoopType::Yoyo, 50, 0}, Case{LoopType::Incremental, 150, 200}}) {
        // Without this reset each case would start from where the one before it ended.
        t->setPosition({});
        int steps = 0;
        DOMoveX(t, 100, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Seconds(1.5);
        EXPECT_NEAR(X(), c.atHalfOfSecondLoop, 0.01) << static_cast<int>(c.type);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(X(), c.atEnd) << static_cast<int>(c.type);
        // The last loop counts as a step too, so two loops give two calls and not one.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, AnEndlessYoyoKeepsGoingUntilKilled) {
    Tween tw = DOMoveX(t, 100, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Callbacks holding their own handle are freed with the tween (the leak checker watches).
    tw.OnUpdate([tw] {});
    // Still running when the test body ends, so the case of a callback that holds its own tween is
    // covered both with and without an explicit end.
    Tween alive = DOScale(t, 2, 1).SetLoops(-1);
    alive.OnKill([alive] {});
    Seconds(10);
    EXPECT_TRUE(tw.IsPlaying());
    // 10 s of loops that take 0.5 s each.
    EXPECT_EQ(tw.CompletedLoops(), 20);
    EXPECT_TRUE(std::isinf(tw.Duration()));
    tw.Complete();  // ends its current loop
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndEndsAwaitsWithoutOnComplete) {
    auto* host = go->AddComponent<TweenHost>();
    bool completed = false, killed = false, taskDone = false, routineDone = false;
    Tween tw = DOMoveX(t, 100, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Task<> task = AwaitInTask(tw, &taskDone);
    host->StartCoroutine(AwaitInRoutine(tw, &routineDone));
    Seconds(0.5);
    float stood = X();
    tw.Kill();
    // The kill resumes the waiting task within the call, while the coroutine is checked one frame
    // later.
    EXPECT_TRUE(taskDone);
    // To the one who awaits it, a killed tween is a normal end: no exception and no cancelled
    // task.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    Frames(1);
    EXPECT_TRUE(routineDone);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    Seconds(1);
    // A second later the value has not moved; the two checks below show that the tween was stopped
    // in mid-move and not at either end.
    EXPECT_FLOAT_EQ(X(), stood);
    EXPECT_GT(stood, 0);
    EXPECT_LT(stood, 100);
    ExpectCleanLog();
}

TEST_F(TweenTest, KillWithCompleteSetsTheEndValueAndCallsOnComplete) {
    int completed = 0;
    bool taskDone = false;
    Tween tw = DOMoveX(t, 100, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Task<> task = AwaitInTask(tw, &taskDone);
    Seconds(0.3);
    // Skips the loops that are left and calls OnComplete once, not once per skipped loop.
    tw.Kill(true);
    EXPECT_FLOAT_EQ(X(), 100);  // three yoyo loops end at the far end
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(taskDone);
    EXPECT_FALSE(tw.IsActive());
    // Killing it again, or completing it, does nothing.
    tw.Kill(true);
    tw.Complete();
    EXPECT_EQ(completed, 1);
    // Also before its first step, inside its delay.
    Tween late = DOMoveX(t, -50, 1).SetDelay(2);
    // The tween has written nothing yet, and still its end value is set, with no wait for the
    // delay.
    late.Kill(true);
    EXPECT_FLOAT_EQ(X(), -50);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndGameTimeOnesWait) {
    GameObject* other = GameObject::Create("other");
    DOMoveX(t, 100, 1);
    // SetUpdate(true) puts the tween on real time; the last argument of DelayedCall does the same
    // for the callback.
    DOMoveX(other->transform(), 100, 1).SetUpdate(true);
    bool delayed = false;
    Tweens::DelayedCall(0.5f, [&] { delayed = true; }, true);
    Time::setTimeScale(0);
    Seconds(1.1);
    // The time scale went to zero before the first frame, so the game-time tween has not moved at
    // all and still has its full second to run below.
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->transform()->position().x, 100);
    EXPECT_TRUE(delayed);
    Time::setTimeScale(1);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(TweenTest, OfTwoTweensOnOnePropertyTheLaterWinsAndTheLastToEndLeavesTheValue) {
    DOMoveX(t, 100, 2).SetEase(Ease::Linear);
    Tween later = DOMoveX(t, -100, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // At 0.5 the first tween stands at 25 and the later one at -50. Both write in the same frame,
    // and the later one writes last.
    EXPECT_NEAR(X(), -50, 0.5);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), -100);
    EXPECT_FALSE(later.IsActive());
    Seconds(1);
    // The first tween was never replaced: once the later one is gone, its values show again, and
    // at 2 s it reaches its own end.
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    GameObject* bullet = GameObject::Create("bullet");
    bool completed = false, taskDone = false;
    Tween tw = DOMove(bullet->transform(), {500, 0, 0}, 1).OnComplete([&] { completed = true; });
    // The sequence itself names no target; it ends because the object of a part inside it is gone.
    Tween seq = Tweens::Sequence().Append(DOScale(bullet->transform(), 2, 1)).SetLoops(-1);
    // A tween made from a getter and a setter knows no object, so SetTarget is what ties its life
    // to the bullet.
    Tween value = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).SetTarget(bullet);
    Task<> task = AwaitInTask(tw, &taskDone);
    Seconds(0.3);
    Destroy(bullet);
    Frames(2);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(taskDone);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::Count(), 0);
    ExpectCleanLog();
    // Starting a tween on a destroyed object is the usual missing-reference error.
    Ref<Transform> gone(t);
    Destroy(go);
    Frames(1);
    // The error comes out of the call itself, not from a later frame.
    EXPECT_THROW(DOMove(gone, {1, 1}, 1), MissingReferenceError);
}

TEST_F(TweenTest, IdsByTextAndByObjectAndTargetsFindTheirTweens) {
    GameObject* level = GameObject::Create("level");
    GameObject* other = GameObject::Create("other");
    Tween a = DOMoveX(t, 100, 1).SetId("bg");
    Tween b = DOMoveY(other->transform(), 100, 1).SetId("bg");
    Tween c = DOScale(other->transform(), 2, 1).SetId(level);
    Tween d = DOScale(t, 3, 1);
    // Its id is on the sequence and its target on the part, so it can be found by either.
    Tween nested = Tweens::Sequence().Append(DOMoveX(other->transform(), 5, 1)).SetId("seq");
    EXPECT_TRUE(Tweens::IsTweening("bg"));
    EXPECT_TRUE(Tweens::IsTweening(level));
    EXPECT_FALSE(Tweens::IsTweening("nothing"));

    // The result is the number of tweens matched: a and b share the id, though they move different
    // objects.
    EXPECT_EQ(Tweens::Pause("bg"), 2);
    EXPECT_FALSE(a.IsPlaying());
    // With true only tweens that are playing count, and both with this id are paused now.
    EXPECT_FALSE(Tweens::IsTweening("bg", true));
    EXPECT_EQ(Tweens::Play("bg"), 2);
    EXPECT_TRUE(b.IsPlaying());

    EXPECT_EQ(Tweens::Kill(level), 1);
    EXPECT_FALSE(c.IsActive());
    // A GameObject finds the tweens of its transform; a match inside a sequence kills the
    // sequence.
    EXPECT_EQ(Tweens::Kill(other), 2);
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(d.IsActive());
    EXPECT_EQ(Tweens::Kill(static_cast<const Object*>(nullptr)), 0);
    EXPECT_EQ(Tweens::Kill(""), 0);

    DOMoveX(t, 1, 1);
    DOMoveX(t, 2, 1);
    EXPECT_EQ(Tweens::Count(), 2);
    EXPECT_EQ(Tweens::KillAll(true), 2);
    // Both tweens are set to their ends in the order they were made, so the value of the second
    // one stays.
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, DelayStartAndPlayCallbacksComeInOrder) {
    std::vector<std::string> events;
    Tween tw = DOMoveX(t, 100, 0.5f).SetDelay(0.5f);
    tw.OnPlay([&] { events.push_back("play"); }).OnStart([&] { events.push_back("start"); });
    tw.OnComplete([&] { events.push_back("complete"); }).OnKill([&] { events.push_back("kill"); });
    // Still inside the delay of 0.5, where not even OnPlay has been called.
    Seconds(0.45);
    EXPECT_TRUE(events.empty());
    t->setPosition({30, 0, 0});  // taken as the start value after the delay
    Seconds(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"play", "start"}));
    EXPECT_GE(X(), 30);
    tw.Pause();
    Seconds(1);
    tw.Play();
    // Playing again after a pause calls OnPlay at once, but OnStart belongs to the first start
    // only and does not come back.
    EXPECT_EQ(events.back(), "play");
    Seconds(0.5);
    // Auto-kill follows completion, so OnKill comes after OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"play", "start", "play", "complete", "kill"}));
}

TEST_F(TweenTest, RelativeSpeedBasedAndFromTweens) {
    t->setPosition({10, 0, 0});
    // Speed-based turns the last argument into units per second: 100 units at 200 a second take
    // 0.5 s. Relative makes the 100 an offset, so the end is 10 + 100 = 110.
    Tween byOffset = DOMoveX(t, 100, 200).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(byOffset.Duration(), 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 110);

    // From jumps at once to the given start and goes back to where it was.
    DOMoveX(t, -40, 1).From();
    EXPECT_FLOAT_EQ(X(), -40);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 110);
    // With a value given to From both ends are fixed, 0 and 2, and the scale jumps to the start
    // within the call. The single 2 stands for all three axes.
    DOScale(t, 2, 1).From(Vector3{0, 0, 0});
    EXPECT_EQ(t->localScale(), Vector3::zero());
    Seconds(1);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, RotationsGoTheShortWayTheLongWayOrAddDegrees) {
    auto z = [&] { return t->eulerAngles().z; };
    t->setEulerAngles({0, 0, 350});
    DORotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // The short way from 350 to 10 is 20 degrees forward, so halfway is 360. The angle may read as
    // just under 360 or just over 0, hence DeltaAngle and not a plain difference.
    EXPECT_NEAR(Mathf::DeltaAngle(z(), 0), 0, 0.01);  // through 360, not back through 180
    Seconds(0.5);
    EXPECT_NEAR(z(), 10, 0.01);

    // The short way would see no difference in a full turn. This mode keeps the 360 degrees, so
    // halfway is 10 + 180 = 190 and the end reads 10 again.
    DORotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(z(), 190, 0.01);
    Seconds(0.5);
    EXPECT_NEAR(z(), 10, 0.01);

    DOLocalRotate(t, {0, 0, -945}, 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_NEAR(z(), 145, 0.05);  // 10 - 945 = -935 = 145 (mod 360)

    // About the object's own x axis, endlessly and incrementally.
    t->setEulerAngles({0, 0, 90});
    DOLocalRotate(t, {360, 0, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // 2.25 turns are 810 degrees, which leaves a quarter turn, 90 degrees.
    Seconds(2.25);
    Vector3 up = t->up();  // a quarter turn about local x (which points along world y)
    EXPECT_NEAR(up.z, 1, 1e-3);
}

TEST_F(TweenTest, AJumpPeaksHalfwayAndLandsExactly) {
    Sequence jump = DOJump(t, {200, 0, 0}, 100, 1, 1);
    float top = 0;
    // Watches each update and not only the middle, so a jump that rose above its height at another
    // moment would be noticed.
    jump.OnUpdate([&] { top = std::max(top, t->position().y); });
    Seconds(0.5);
    EXPECT_NEAR(t->position().y, 100, 0.5);
    EXPECT_NEAR(X(), 100, 0.5);
    Seconds(0.5);
    EXPECT_EQ(t->position(), Vector3(200, 0, 0));
    EXPECT_NEAR(top, 100, 0.5);

    // Two jumps share the one second, so each takes 0.5 s: the first peaks at 0.25 and touches the
    // ground at 0.5.
    DOJump(t, {0, 0, 0}, 50, 2, 1).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_NEAR(t->position().y, 50, 0.5);
    Seconds(0.25);
    EXPECT_NEAR(t->position().y, 0, 0.5);
}

TEST_F(TweenTest, ShakesAndPunchesStayNearAndComeBackAndRepeatWithTheSeed) {
    auto run = [&] {
        t->setLocalPosition({100, 100, 0});
        std::vector<Vector3> seen;
        DOShakePosition(t, 0.5f, 10, 10, 90, false, true).OnUpdate([&] { seen.push_back(t->localPosition()); });
        // Longer than the shake, so that the tween and its callback are gone before the list they
        // write to is returned.
        Seconds(0.6);
        return seen;
    };
    Random::InitState(7);
    auto first = run();
    EXPECT_EQ(t->localPosition(), Vector3(100, 100, 0));
    float farthest = 0;
    for (Vector3 p : first) farthest = std::max(farthest, Vector3::Distance(p, {100, 100, 0}));
    // Rules out a shake that hardly moves, which would pass the upper bound below.
    EXPECT_GT(farthest, 1);
    // An offset of 10 on each of two axes lies 10 * 1.4142 away; the factor is rounded up to leave
    // room for float error.
    EXPECT_LE(farthest, 10 * 1.4143f);
    Random::InitState(7);
    // The same seed must give the same positions frame by frame, not just the same end.
    EXPECT_EQ(run(), first);

    t->setLocalScale({1, 1, 1});
    float biggest = 1;
    DOPunchScale(t, {0.2f, 0.2f, 0}, 0.5f, 10, 1).OnUpdate([&] { biggest = std::max(biggest, t->localScale().x); });
    Seconds(0.6);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_GT(biggest, 1.1f);
    // The punch adds at most its 0.2 to the scale of 1; the small extra is for rounding.
    EXPECT_LE(biggest, 1.2f + 1e-4f);
}

TEST_F(TweenTest, PathsGoThroughTheirPointsAtAnEvenSpeed) {
    // The path starts where the object stands, so it is 100 + 100 units long and takes 2 s, or 100
    // units a second: 50 along the first leg at 0.5, and 50 up the second at 1.5.
    DOPath(t, {{100, 0, 0}, {100, 100, 0}}, 2, PathType::Linear).SetEase(Ease::Linear);
    Seconds(0.5);
    ExpectNear(t->position(), {50, 0, 0});
    Seconds(1);
    ExpectNear(t->position(), {100, 50, 0});
    Seconds(0.5);
    EXPECT_EQ(t->position(), Vector3(100, 100, 0));

    t->setPosition({});
    bool passedMiddle = false;
    // The path is at least 283 units long, so a frame of 1/60 s covers nearly 5 units or more and
    // may step over the middle point. That is why the check allows a distance.
    DOPath(t, {{100, 100, 0}, {200, 0, 0}}, 1, PathType::CatmullRom, PathMode::Sidescroller2D, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { passedMiddle |= Vector3::Distance(t->position(), {100, 100, 0}) < 5; });
    Seconds(1);
    EXPECT_TRUE(passedMiddle);
    EXPECT_EQ(t->position(), Vector3(200, 0, 0));

    // Relative, oriented along the way: heading right and down at the end of this arc.
    t->setPosition({});
    DOPath(t, {{0, 100, 0}, {100, 0, 0}}, 1, PathType::Linear, PathMode::TopDown2D).SetRelative().SetOrientToPath();
    Seconds(1);
    EXPECT_EQ(t->position(), Vector3(100, 0, 0));
    // The last leg goes from (0, 100) to (100, 0), so its direction is (0.7071, -0.7071), and in
    // this mode the up axis points along it.
    EXPECT_NEAR(t->up().x, 0.7071f, 1e-3);
    EXPECT_NEAR(t->up().y, -0.7071f, 1e-3);
}

TEST_F(TweenTest, AnAutoKillOffTweenStaysAtItsEndAndCanRestart) {
    Tween tw = DOMoveX(t, 100, 0.5f).SetAutoKill(false);
    Seconds(0.6);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    // It is still active but no longer counts as tweening, since it is complete.
    EXPECT_FALSE(Tweens::IsTweening(t));
    bool done = false;
    Task<> task = AwaitInTask(tw, &done);
    EXPECT_TRUE(done);  // already complete
    tw.Restart();
    // Restart writes the start value within the call, without waiting for a frame.
    EXPECT_FLOAT_EQ(X(), 0);
    done = false;
    task = AwaitInTask(tw, &done);
    Seconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(), 100);
    // Without auto-kill, completion does not end the tween, so the test does it.
    tw.Kill();
}

TEST_F(TweenTest, ValueAndGetterSetterTweens) {
    float timer = 0;
    std::vector<float> seen;
    bool done = false;
    // The getter supplies the start value, 0, and the setter receives each step up to 4.
    Task<> task = AwaitInTask(Tweens::To([&] { return timer; }, [&](float v) { timer = v; }, 4, 1).SetEase(Ease::Linear), &done);
    Tweens::Value(1.0f, 0.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Color c = Color::white();
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color::clear(), 1);
    int counter = 0;
    Tweens::To([&] { return counter; }, [&](int v) { counter = v; }, 10, 1);
    Seconds(0.5);
    EXPECT_NEAR(timer, 2, 0.01);
    EXPECT_FLOAT_EQ(seen.back(), 0);
    // The first value comes after one frame of 1/60 s, which is 1/30 of the 0.5 s, so the start
    // value itself is never passed to the setter.
    EXPECT_NEAR(seen.front(), 1 - 1 / 30.0f, 1e-4);
    Seconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(timer, 4);
    EXPECT_EQ(c, Color::clear());
    EXPECT_EQ(counter, 10);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    // Throws on each update. The error is logged and the move still reaches its end, unlike a
    // setter that throws, as below.
    Tween tw = DOMoveX(t, 100, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
    Seconds(0.6);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_TRUE(logs().Contains("boom", LogType::Exception));
    // A setter that throws ends its tween.
    Tween bad = Tweens::To([] { return 0.0f; }, [](float) { throw MissingReferenceError("gone"); }, 1, 1);
    Frames(1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(logs().Contains("gone", LogType::Exception));
}

}  // namespace
