/*
 * Drags the bucket between the water and the fire and watches which picture objects are shown. The
 * bucket has to be filled before the fire reacts to it, so the tests cover the right order, the
 * fire without water, and a second filling.
 */
#include "engine/ui/Image.h"
#include "engine/audio/AudioLog.h"
#include "game/families/logic/LogicPuzzle1b.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle1bTest : public test::LogicPlayTest {
protected:
    LogicPuzzle1b* Start() { return OpenPuzzle<LogicPuzzle1b>(2); }
    void BucketTo(const char* target) {
        test::DragTo(Obj("bucket"), Obj(target));
        Frames(2);
    }
    std::string BucketSprite() { return Get<engine::Image>("Canvas/bucket")->sprite.name; }
};

TEST_F(LogicPuzzle1bTest, IsSolvedByFillingTheBucketAndPouringItOnTheFire) {
    auto* puzzle = Start();
    BucketTo("water");
    EXPECT_TRUE(puzzle->isFull());
    EXPECT_EQ(BucketSprite(), "blue");
    BucketTo("fire");
    EXPECT_FALSE(Shown("bucket"));
    EXPECT_TRUE(Shown("bucketPouring"));
    // The checks follow a timed sequence: the flames and the pouring bucket are gone by 1.05 s,
    // the happy man has replaced the other by 1.55 s, and the correct mark appears between then
    // and 3.15 s, once he has reached the fire.
    Seconds(1.05);
    EXPECT_FALSE(Shown("fire/flames"));
    EXPECT_FALSE(Shown("bucketPouring"));
    Seconds(0.5);
    EXPECT_TRUE(Shown("manHappy"));
    EXPECT_FALSE(Shown("man"));
    EXPECT_FALSE(CorrectMarkShown());
    Seconds(1.6);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_NEAR(Obj("manHappy")->transform()->position().x, Obj("fire")->transform()->position().x, 1);
    EXPECT_TRUE(WinScreenWithin(1.2));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle1bTest, AnEmptyBucketDoesNothingToTheFire) {
    auto* puzzle = Start();
    BucketTo("fire");
    // Three seconds is longer than the pouring and the change of the man take, so a late reaction
    // would show here.
    Seconds(3);
    EXPECT_TRUE(Shown("bucket"));
    EXPECT_TRUE(Shown("fire/flames"));
    EXPECT_FALSE(puzzle->isClosing());
    EXPECT_EQ(ActiveScene(), "LogicPuzzle2");
}

TEST_F(LogicPuzzle1bTest, FillingTwicePlaysTheFillingSoundOnce) {
    WithAudio();
    auto* puzzle = Start();
    BucketTo("water");
    // The bucket is moved off the water first, so that the next drag is a new drop on it while
    // already full.
    test::DragBy(Obj("bucket"), {0, 400});
    BucketTo("water");
    EXPECT_TRUE(puzzle->isFull());
    EXPECT_EQ(engine::AudioLog::CountPlayed("water_fill"), 1);
}

}  // namespace
