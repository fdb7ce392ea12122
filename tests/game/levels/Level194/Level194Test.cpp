#include "engine/audio/AudioLog.h"
#include "game/levels/Level194/Level194.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level194Test : public test::OneLevelTest<Level194> {
protected:
    Level194Test() : OneLevelTest("Level194") {}
};

// Each step out of order does nothing; tap, water, fridge, Dorvin in order wins. A second
// contact after the pour changes nothing.
TEST_F(Level194Test, Level194IsWonByTapBucketFridgeThenDorvin) {
    auto* level = Start();
    test::DragTo(Obj("bucket"), Obj("dorvin"));
    test::DragTo(Obj("bucket"), Obj("fridge"));
    test::DragTo(Obj("bucket"), Obj("water"));
    Seconds(2);
    EXPECT_FALSE(Shown("bucket/bucketWater")) << "the tap is still off";

    test::Tap(Obj("sink"));
    test::DragTo(Obj("bucket"), Obj("dorvin"));
    test::DragTo(Obj("bucket"), Obj("water"));
    Seconds(0.5);
    EXPECT_FALSE(level->bucket->enabled()) << "the bucket is held while it fills";
    ASSERT_TRUE(Until([&] { return Shown("bucket/bucketWater"); }, 2));
    test::DragTo(Obj("bucket"), Obj("dorvin"));
    EXPECT_FALSE(level->over) << "water without ice does nothing";
    test::DragTo(Obj("bucket"), Obj("fridge"));
    ASSERT_TRUE(Until([&] { return Shown("bucket/bucketIce"); }, 2.5));
    test::DragTo(Obj("bucket"), Obj("dorvin"));  // at once: the fill's bob must not pull it back
    EXPECT_TRUE(level->over);
    ASSERT_TRUE(Until([&] { return Shown("dorvinShocked"); }, 3));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The growl plays at the start and again 8 s later.
TEST_F(Level194Test, Level194GrowlsTwice) {
    Start();
    EXPECT_EQ(engine::AudioLog::CountPlayed("dorvin_vampire"), 1);
    Seconds(8.2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("dorvin_vampire"), 2);
}

// After the player filled the bucket, the help goes straight to the fridge.
TEST_F(Level194Test, Level194SkipFinishesFromAFilledBucket) {
    Start();
    test::Tap(Obj("sink"));
    test::DragTo(Obj("bucket"), Obj("water"));
    ASSERT_TRUE(Until([&] { return Shown("bucket/bucketWater"); }, 2.5));
    Skip();
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
