// Sequences: layout of appended, joined, inserted and prepended parts, callbacks, loops of the
// whole, its ease, and awaiting it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test two fresh objects at the origin. One frame passes before the test body, so the
// times in the tests count from after that frame.
class SequenceTest : public test::EngineTest {
protected:
    Transform* a = nullptr;
    Transform* b = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        a = GameObject::Create("a")->transform();
        b = GameObject::Create("b")->transform();
        Frames(1);
    }
    // Linear on purpose: the default ease is not, and with this one a position is simply the share
    // of the part's time that has passed.
    static Tween MoveX(Transform* t, float x, float d) { return DOMoveX(t, x, d).SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    std::vector<std::string> calls;
    Sequence s = Tweens::Sequence();
    // Join starts together with the part appended last and Insert takes a time on the whole
    // timeline; neither reaches past the end here, so the length is 1 + 0.5 + 1 = 2.5.
    s.Append(MoveX(a, 100, 1))                              // a: 0..1
        .Join(MoveX(b, 50, 0.5f))                           // b: 0..0.5
        .AppendInterval(0.5f)                               // 1..1.5
        .AppendCallback([&] { calls.push_back("mid"); })    // at 1.5
        .Append(DOMoveY(a, 80, 1).SetEase(Ease::Linear))    // 1.5..2.5
        .Insert(0.25f, DOMoveY(b, 40, 0.5f).SetEase(Ease::Linear))  // 0.25..0.75
        .InsertCallback(2, [&] { calls.push_back("two"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Seconds(0.5);
    EXPECT_NEAR(a->position().x, 50, 0.01);
    EXPECT_FLOAT_EQ(b->position().x, 50);
    // The y part of b began at 0.25, so at 0.5 it is halfway through its 0.5 s: 40 * 0.5 = 20.
    EXPECT_NEAR(b->position().y, 20, 0.01);
    Seconds(1);  // 1.5
    EXPECT_FLOAT_EQ(a->position().x, 100);
    EXPECT_FLOAT_EQ(b->position().y, 40);
    EXPECT_EQ(calls, std::vector<std::string>{"mid"});
    EXPECT_NEAR(a->position().y, 0, 0.01);
    Seconds(0.5);  // 2
    EXPECT_NEAR(a->position().y, 40, 0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "two"}));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a->position().y, 80);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependAndPrependIntervalPushTheRestBack) {
    Sequence s = Tweens::Sequence();
    // Each prepend goes in front of what is already there, so the last call comes first: the
    // interval moves b from 0..0.5 to 0.5..1 and a from 0.5..1.5 to 1..2.
    s.Append(MoveX(a, 100, 1)).Prepend(MoveX(b, 10, 0.5f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(b->position().x, 0);
    Seconds(0.5);  // 1: b done, a starts
    EXPECT_FLOAT_EQ(b->position().x, 10);
    EXPECT_NEAR(a->position().x, 0, 0.01);
    Seconds(1);
    EXPECT_FLOAT_EQ(a->position().x, 100);
}

TEST_F(SequenceTest, ARestartingLoopReplaysPartsAndCallbacksFromTheStart) {
    int first = 0, second = 0, starts = 0;
    Sequence s = Tweens::Sequence();
    // One loop lasts 1 s, with the callbacks at 0 and 0.5. By 1.75 the second loop has passed
    // both, so each counter stands at 2, and the part's own OnStart has also fired once per loop.
    s.AppendCallback([&] { ++first; })
        .Append(MoveX(a, 100, 0.5f).OnStart([&] { ++starts; }))
        .AppendCallback([&] { ++second; })
        .Append(MoveX(a, 0, 0.5f))
        .SetLoops(-1, LoopType::Restart);
    Seconds(0.25);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(a->position().x, 50, 0.01);
    Seconds(0.5);  // 0.75: on the way back
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(a->position().x, 50, 0.01);
    Seconds(1);  // 1.75: second loop, on the way back again
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(a->position().x, 50, 0.01);
    // The endless sequence holds references to locals of this test, so it has to end before they
    // go out of scope.
    s.Kill();
}

TEST_F(SequenceTest, AYoyoLoopPlaysTheWholeTimelineBackwards) {
    Sequence s = Tweens::Sequence();
    s.Append(MoveX(a, 100, 0.5f)).Append(DOMoveY(a, 100, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Seconds(1);
    EXPECT_EQ(a->position(), Vector3(100, 100, 0));
    // The way back mirrors the order of the parts: y runs first, from 1 to 1.5, and x after it. At
    // 1.25 y is halfway down while x has not moved yet.
    Seconds(0.25);  // back along the y part
    EXPECT_NEAR(a->position().y, 50, 0.01);
    EXPECT_FLOAT_EQ(a->position().x, 100);
    Seconds(0.75);
    EXPECT_EQ(a->position(), Vector3(0, 0, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnEaseOverTheWholeSequenceWarpsItsTimeAndChildrenEndExactly) {
    Sequence s = Tweens::Sequence();
    s.Append(MoveX(a, 100, 1)).SetEase(Ease::OutQuad);
    Seconds(0.5);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so the linear part is shown at 0.75 of its
    // own second.
    EXPECT_NEAR(a->position().x, 75, 0.5);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a->position().x, 100);
    // A Back ease past the end holds the children at their ends.
    Sequence back = Tweens::Sequence();
    back.Append(MoveX(b, 100, 1)).SetEase(Ease::OutBack);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(b->position().x, 100);
}

TEST_F(SequenceTest, NestedPartsBelongToTheSequence) {
    bool done = false;
    Tween part = MoveX(a, 100, 1);
    Sequence s = Tweens::Sequence();
    s.Append(part).Append(Tweens::Sequence().Append(MoveX(b, 10, 0.5f)));
    // The flag comes in as a parameter and not as a capture: a coroutine copies its parameters
    // into its frame, while captures stay in the lambda object.
    auto wait = [](Tween t, bool* flag) -> Task<> {
        co_await t;
        *flag = true;
    };
    Task<> task = wait(s, &done);
    // The part and the inner sequence are not counted on their own, only the sequence that drives
    // them.
    EXPECT_EQ(Tweens::Count(), 1);
    part.Pause();  // no effect: the sequence drives it
    Seconds(1.6);
    EXPECT_FLOAT_EQ(b->position().x, 10);
    EXPECT_TRUE(done);

    // Adding a tween that already runs, or one nested elsewhere, is refused.
    Tween running = MoveX(a, 0, 1);
    // This frame lets the tween start, which is what makes the Append below fail.
    Frames(1);
    Sequence other = Tweens::Sequence();
    other.Append(running);
    EXPECT_TRUE(logs().Contains("has started", LogType::Error));
    EXPECT_TRUE(running.IsActive());

    // Killing a part kills the sequence.
    Tween inner = MoveX(b, 0, 1);
    Sequence third = Tweens::Sequence();
    third.Append(inner);
    inner.Kill();
    // No frame passes between the kill and this check: the sequence ends within the call.
    EXPECT_FALSE(third.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

}  // namespace
