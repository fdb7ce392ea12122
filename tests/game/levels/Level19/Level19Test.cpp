/*
 * Plays a two-screen level to its win by simulated taps and drags, by the skip and by the level's
 * help. The winning path is to take the bucket, turn on the sink, fill the bucket under the water,
 * pan right and drop the full bucket at the screen. The checks combine the level's own flags with
 * what the scene shows and plays. A tap on the bucket during the opening is ignored, so the tests
 * that play by hand wait for its end, while the help can be asked for at once.
 */
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/levels/Level19/Level19.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The background's anchored x: 1000 shows the left screen, 0 the right one.
constexpr float kLeftScreenX = 1000, kRightScreenX = 0;

// Start() has to run first in each test: the bucket accessors and Help() go through level_, which
// is null until then.
class Level19Test : public test::LevelPlayTest {
protected:
    Level19* Start() {
        level_ = Open<Level19>("Level19");
        return level_;
    }
    // Items move into the bar's slots, so they are reached through the level's fields.
    engine::GameObject* EmptyBucket() { return level_->bucketDraggable->gameObject(); }
    engine::GameObject* FullBucket() { return level_->bucketFullDraggable->gameObject(); }
    float BgX() { return Obj("bg")->rectTransform()->anchoredPosition().x; }
    bool PcHums() { return Get<engine::AudioSource>("Canvas/bg/pcAudio")->isPlaying(); }
    // Runs frames until the help's task completes or the time is up. False can mean a task that
    // answered false or one that ran out of time, but the second also fails the test here, so
    // EXPECT_FALSE(Help()) passes only on a real answer.
    bool Help(double seconds = 15) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level19* level_ = nullptr;
};

TEST_F(Level19Test, Level19IsWonByFillingTheBucketAndPouringItAtTheScreen) {
    auto* level = Start();
    test::Tap(Obj("bg/bucket"));  // during the opening: nothing
    EXPECT_TRUE(Shown("bg/bucket"));
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));

    test::Tap(Obj("bg/bucket"));
    EXPECT_TRUE(level->isBucketTaken());
    EXPECT_FALSE(Shown("bg/bucket"));
    EXPECT_TRUE(EmptyBucket()->activeInHierarchy());
    // No water yet: the bucket stays empty.
    test::DragTo(EmptyBucket(), Obj("bg/trig1"));
    // Time for a fill to show if the drop had wrongly started one; the real fill below gets at
    // most 3 s.
    Seconds(2);
    EXPECT_FALSE(level->isBucketFilled());
    EXPECT_TRUE(EmptyBucket()->activeInHierarchy());

    test::Tap(Obj("bg/sinkButton"));
    EXPECT_TRUE(Shown("bg/water"));
    EXPECT_TRUE(Get<engine::AudioSource>("Canvas/waterAudio")->isPlaying());
    EXPECT_FALSE(Obj("bg/sinkButton")->GetComponent<ButtonExtended>()->interactable);
    // The same drop as before; only the running water makes it count now.
    test::DragTo(EmptyBucket(), Obj("bg/trig1"));
    EXPECT_TRUE(Shown("bucketFx"));
    ASSERT_TRUE(Until([&] { return level->isBucketFilled(); }, 3));
    EXPECT_FALSE(Shown("bucketFx"));
    EXPECT_FALSE(Shown("bg/water"));
    EXPECT_FALSE(Get<engine::AudioSource>("Canvas/waterAudio")->isPlaying());
    EXPECT_TRUE(FullBucket()->activeInHierarchy());

    test::Tap(Obj("arrowRight"));
    // Side and hum change with the tap itself, while the pan is still to come.
    EXPECT_TRUE(level->isOnRight());
    EXPECT_TRUE(PcHums());
    // The pan must have ended, since the position is compared with its resting value and would
    // differ in mid-slide.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(BgX(), kRightScreenX);
    // Emptied anywhere else, nothing happens.
    test::DragTo(FullBucket(), engine::Vector2(100, 1300));
    EXPECT_FALSE(level->isBucketElectrited());
    test::DragTo(FullBucket(), Obj("bg/trig2"));
    EXPECT_TRUE(level->isBucketElectrited());
    EXPECT_FALSE(PcHums());
    EXPECT_FALSE(FullBucket()->activeInHierarchy());
    EXPECT_TRUE(Shown("bg/bucketSnapped"));
    Seconds(2.1);
    EXPECT_TRUE(Shown("bg/elec1"));
    EXPECT_FALSE(Shown("bg/guy"));
    ASSERT_TRUE(Until([&] { return Shown("bg/guyFallen"); }, 2.5));
    EXPECT_TRUE(Shown("bg/guy2"));  // the blinking ends shown
    EXPECT_FALSE(Shown("bg/screen"));
    EXPECT_FALSE(Shown("bg/shock"));
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Level19Test, Level19IsWonByTheSkip) {
    auto* level = Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    // The flag shows that the skip went through the pour on its way to the win.
    EXPECT_TRUE(Until([&] { return level->isBucketElectrited(); }, 15));
    EXPECT_TRUE(WinScreenWithin(20));
    EXPECT_FALSE(SkipForcedTheWin());
}

// From the very start the help plays four steps and wins; its pour runs from the left screen
// with the screen still humming.
TEST_F(Level19Test, Level19sHelpPlaysTapBucketFillAndPourThenAnswersFalse) {
    auto* level = Start();
    EXPECT_TRUE(Help());  // during the opening
    EXPECT_TRUE(Shown("bg/water"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(EmptyBucket()->activeInHierarchy());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isBucketFilled());
    EXPECT_TRUE(FullBucket()->activeInHierarchy());
    EXPECT_TRUE(Help(10));
    EXPECT_TRUE(level->isOnRight());
    EXPECT_FLOAT_EQ(BgX(), kRightScreenX);
    EXPECT_TRUE(Shown("bg/guyFallen"));
    // Unlike the pour by hand, which silences the hum at once, the help's pour leaves it on, and
    // its pan shows no right-screen text.
    EXPECT_TRUE(PcHums());
    EXPECT_FALSE(Shown("text2"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
}

TEST_F(Level19Test, Level19PlaysTheRightTextOnEveryVisitButStartsTheScreenOnce) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 5));
    EXPECT_TRUE(Shown("text2"));
    EXPECT_FALSE(level->firstRight());
    test::Tap(Obj("arrowLeft"));
    EXPECT_FALSE(Shown("text2"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 2));
    EXPECT_FLOAT_EQ(BgX(), kLeftScreenX);
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 5));
    EXPECT_TRUE(Shown("text2"));
    // Counted over both visits: the second one repeats the text but not the start of the hum.
    EXPECT_EQ(engine::AudioLog::CountPlayed("pc_hum"), 1);
}

// The help's pour turns the view round even while the player pans left, and the cut-short
// pan does not bring the right arrow back; a fill under way is not played a second time.
TEST_F(Level19Test, Level19sHelpWaitsForAFillUnderWayAndTakesOverAPanLeft) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    // Sink before bucket, the reverse of the first test; the fill works in either order.
    test::Tap(Obj("bg/sinkButton"));
    test::Tap(Obj("bg/bucket"));
    test::DragTo(EmptyBucket(), Obj("bg/trig1"));
    ASSERT_TRUE(Shown("bucketFx"));
    // Asked for while the fill's effect is showing, so the task has to end with that fill; the
    // single water sound below shows that the tap was not run again.
    engine::Task<bool> fill = level->GetHelp();
    ASSERT_TRUE(Until([&] { return fill.IsCompleted(); }, 3));
    EXPECT_TRUE(fill.Result());
    EXPECT_TRUE(level->isBucketFilled());
    EXPECT_EQ(engine::AudioLog::CountPlayed("water_running"), 1);

    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 5));
    test::Tap(Obj("arrowLeft"));
    // Stops partway through the pan left, before the right arrow would return.
    Seconds(0.4);
    EXPECT_TRUE(Help(10));
    EXPECT_FLOAT_EQ(BgX(), kRightScreenX);
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
