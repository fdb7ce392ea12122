#include "engine/audio/AudioLog.h"
#include "game/levels/Level260/Level260.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level260Test : public test::OneLevelTest<Level260> {
protected:
    Level260Test() : OneLevelTest("Level260") {}
    void SitLioraDown() { DropOn(Obj("liora"), Obj("sofaTrig")); }
    void BringTheBucket() {
        test::Tap(Obj("cabinet"));
        DropOn(Obj("bucket"), Obj("bucketSpot"));
    }
};

TEST_F(Level260Test, Level260IsWonBySofaBucketAndJugInTurn) {
    auto* level = Start();
    EXPECT_FALSE(Shown("bucket"));
    EXPECT_FALSE(Shown("jug"));
    SitLioraDown();
    EXPECT_TRUE(Shown("lioraSeated"));
    EXPECT_TRUE(Shown("armOfLiora"));
    EXPECT_FALSE(Shown("liora"));
    EXPECT_TRUE(level->_isSitting);
    test::Tap(Obj("cabinet"));
    EXPECT_TRUE(Shown("openCabinet"));
    EXPECT_TRUE(Shown("bucket"));
    DropOn(Obj("bucket"), Obj("bucketSpot"));
    EXPECT_TRUE(Shown("bucketAtFeet"));
    EXPECT_TRUE(Shown("rimOfBucket"));
    EXPECT_TRUE(Shown("feetInBucket"));
    EXPECT_FALSE(Shown("lioraSeated/bareFeet"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 2);
    test::Tap(Obj("refrigerator"));
    EXPECT_TRUE(Shown("openFridge"));
    EXPECT_TRUE(Shown("milk"));
    DropOn(Obj("jug"), Obj("bucketSpot"));
    EXPECT_TRUE(Shown("pouringJug"));
    EXPECT_FALSE(Shown("jug"));
    // The drop ran a few frames past the jug's arrival: 1.5 s of pouring, then 1 s to the icon.
    Seconds(1.1);
    EXPECT_FALSE(Shown("waterInBucket"));
    EXPECT_TRUE(Until([&] { return Shown("waterInBucket"); }, 0.5));
    EXPECT_TRUE(Shown("man/manHappy"));
    EXPECT_FALSE(Shown("pouringJug"));
    Seconds(0.9);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.2));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Out of turn nothing is taken: the bucket before Liora sits, the jug before the bucket, the
// milk at any time, and the bucket a second time once it is placed.
TEST_F(Level260Test, Level260TakesEachThingOnlyInItsTurn) {
    auto* level = Start();
    BringTheBucket();
    test::Tap(Obj("refrigerator"));
    DropOn(Obj("jug"), Obj("bucketSpot"));
    Seconds(1);
    EXPECT_TRUE(Shown("bucket"));
    EXPECT_TRUE(Shown("jug"));
    EXPECT_FALSE(level->_bucketPlaced);
    SitLioraDown();
    DropOn(Obj("milk"), Obj("bucketSpot"));
    EXPECT_TRUE(Shown("milk"));
    EXPECT_TRUE(level->_isSitting);
    DropOn(Obj("bucket"), Obj("bucketSpot"));
    EXPECT_TRUE(level->_bucketPlaced);
    EXPECT_FALSE(level->_isSitting);
    Seconds(1);
    // The cabinet shows its bucket again; brought again it is not taken.
    test::Tap(Obj("cabinet"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("cabinet_open"), 2);
    DropOn(Obj("bucket"), Obj("sofaTrig"));
    DropOn(Obj("bucket"), Obj("bucketSpot"));
    EXPECT_TRUE(Shown("bucket"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 2);
    Seconds(3);
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
