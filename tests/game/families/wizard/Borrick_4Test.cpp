/*
 * Plays one level through from watering a tree to dropping its apples on a sleeper's head, by
 * dragging, tapping and shaking as a player would. The steps form a chain: the empty bucket on the
 * well, the handle turned, the full bucket on the tree, then the shake, and the tests wait on the
 * level's flag for one step before starting the next. Other cases try steps too early, shake while
 * apples are still appearing, keep the head out of reach, and let the skip finish the level.
 */
#include "engine/audio/AudioLog.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/families/wizard/BorrickPlay.h"
#include "game/families/wizard/Borrick_4.h"

using namespace game;

namespace {

class Borrick_4Test : public test::BorrickPlayTest {
protected:
    // Has to run first in a test: the helpers below read level_, which is null until the scene is
    // open.
    Borrick_4* Start() { return level_ = OpenStory<Borrick_4>("Borrick_4"); }
    // The empty bucket onto the rope, the handle turned, the full bucket poured on the tree.
    void GrowTheTree() {
        test::DragTo(Thing("emptyBucket"), Obj("well"));
        // A failed ASSERT here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(Until([&] { return level_->bucketOk; }, 2));
        test::Tap(Obj("wellHandle"));
        ASSERT_TRUE(Until([&] { return level_->bucketWithWaterOK; }, 6));
        test::DragTo(Thing("fullBucket"), Obj("treeTrigger"));
        ASSERT_TRUE(Until([&] { return level_->treeGrownOK; }, 4));
        Seconds(0.8);  // every apple shown
    }
    // A Dynamic body is moved by gravity, so true means at least one apple has been let go.
    bool AnyAppleDynamic() {
        for (auto& apple : level_->apples)
            if (apple->bodyType() == engine::RigidbodyType2D::Dynamic) return true;
        return false;
    }
    Borrick_4* level_ = nullptr;
};

TEST_F(Borrick_4Test, IsWonByWateringTheTreeAndShakingTheApplesOntoHisHead) {
    auto* level = Start();
    // Read before any watering, because the growth is checked as a ratio: the grown tree must be
    // twice this height, within 1.
    float treeHeight = level->tree->sizeDelta().y;
    test::DragTo(Thing("emptyBucket"), Obj("well"));
    EXPECT_TRUE(Until([&] { return level->bucketOk; }, 2));
    EXPECT_FALSE(Shown("ropeLoose") || Thing("emptyBucket"));
    EXPECT_TRUE(Shown("bucketInWell"));
    test::Tap(Obj("wellHandle"));
    Seconds(0.5);
    EXPECT_TRUE(level->handleTurning);
    // The angle reads from 0 to 360 and falls as the handle turns clockwise: 100 degrees of turn
    // reads 260, which is under the limit of 270.
    EXPECT_LT(level->wellHandle->transform()->localEulerAngles().z, 360 - 90) << "it turns clockwise";
    EXPECT_TRUE(Until([&] { return level->bucketWithWaterOK; }, 6));
    EXPECT_FALSE(Shown("bucketInWell/emptyBucketInWell"));
    EXPECT_FALSE(level->handleTurning || level->handleTurningBack);
    EXPECT_NEAR((Thing("fullBucket")->transform()->position() - Obj("fullBucketPos")->transform()->position()).magnitude(), 0, 1);

    test::DragTo(Thing("fullBucket"), Obj("treeTrigger"));
    EXPECT_TRUE(Until([&] { return level->treeGrownOK; }, 4));
    EXPECT_NEAR(level->tree->sizeDelta().y, 2 * treeHeight, 1);
    Seconds(0.8);
    for (auto& apple : level->apples) EXPECT_TRUE(apple->gameObject()->activeSelf());
    EXPECT_FALSE(AnyAppleDynamic());

    test::Shake();
    EXPECT_TRUE(level->treeShakenOK);
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 3)) << "an apple falls on his head";
    EXPECT_TRUE(Shown("borrickHead/awakenFace"));
    EXPECT_FALSE(Shown("sleepEffect"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("borrick_ha"), 1);
    // Still inside the 3 s between the apple and the win, yet long enough for further apples to
    // land on the head.
    Seconds(2.5);
    EXPECT_FALSE(level->IsEnded()) << "the win comes 3 s after the apple";
    EXPECT_EQ(engine::AudioLog::CountPlayed("borrick_ha"), 1) << "later apples on the head do not shout again";
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Out of order nothing happens: the handle before the bucket hangs (and it can still be
// turned afterwards), a shake before the tree bears apples.
TEST_F(Borrick_4Test, TheHandleAndTheShakeDoNothingBeforeTheirTurn) {
    auto* level = Start();
    test::Tap(Obj("wellHandle"));
    test::Shake();
    Seconds(1);
    EXPECT_FALSE(level->handleTurning || level->treeShakenOK);
    EXPECT_TRUE(level->wellHandle->enabled());
    // Taps the handle a second time, so it also proves that the early tap did not use the handle
    // up.
    GrowTheTree();
    test::Shake();
    EXPECT_TRUE(level->treeShakenOK);
    EXPECT_TRUE(WinScreenWithin(8));
}

// A shake as soon as the tree bears lets every apple go, also those not shown yet; those fall
// once shown.
TEST_F(Borrick_4Test, AShakeWhileTheApplesAppearLetsThemAllGo) {
    auto* level = Start();
    test::DragTo(Thing("emptyBucket"), Obj("well"));
    ASSERT_TRUE(Until([&] { return level->bucketOk; }, 2));
    test::Tap(Obj("wellHandle"));
    ASSERT_TRUE(Until([&] { return level->bucketWithWaterOK; }, 6));
    test::DragTo(Thing("fullBucket"), Obj("treeTrigger"));
    ASSERT_TRUE(Until([&] { return level->treeGrownOK; }, 4));
    // Guards the premise: if the last apple were already shown, the shake below would not cover a
    // hidden one.
    ASSERT_FALSE(level->apples.back()->gameObject()->activeSelf());
    test::Shake(2);
    EXPECT_TRUE(level->treeShakenOK);
    Seconds(1);
    for (auto& apple : level->apples) {
        EXPECT_TRUE(apple->gameObject()->activeSelf());
        EXPECT_EQ(apple->bodyType(), engine::RigidbodyType2D::Dynamic);
    }
    // Being Dynamic does not prove movement, so the height is sampled twice, 0.3 s apart, and must
    // drop by more than 10.
    engine::Vector3 last = level->apples.back()->transform()->position();
    Seconds(0.3);
    EXPECT_LT(level->apples.back()->transform()->position().y, last.y - 10) << "the last one falls";
    EXPECT_TRUE(WinScreenWithin(6));
}

// With the head out of the apples' way he wakes by himself 8 s after the first lands.
TEST_F(Borrick_4Test, ApplesThatOnlyReachTheGroundWakeHimEightSecondsLater) {
    auto* level = Start();
    GrowTheTree();
    // Moved before the shake, so that no apple can meet the head on its way down.
    Obj("borrickHead")->transform()->setPosition(engine::Vector3(60, 1500, 0));
    test::Shake();
    // The time runs from the shake, not from the landing. No ending by 8.8 s and one by about 10.3
    // s puts the first landing roughly 0.8 to 2.3 s after the shake.
    Seconds(8.8);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 1.5));
    EXPECT_TRUE(level->over);
    // The shout belongs to an apple hitting the head, so waking by the timer must leave the count
    // at zero.
    EXPECT_EQ(engine::AudioLog::CountPlayed("borrick_ha"), 0);
    EXPECT_TRUE(Thing("awakenFace"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Borrick_4Test, IsWonByTheSkipFromAFreshScene) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
    ExpectCleanLog();
}

// The skip starts here from a half-played level, with the empty bucket already used up.
TEST_F(Borrick_4Test, IsWonByTheSkipAfterTheBucketHangsInTheWell) {
    auto* level = Start();
    test::DragTo(Thing("emptyBucket"), Obj("well"));
    ASSERT_TRUE(Until([&] { return level->bucketOk; }, 2));
    Skip();
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
