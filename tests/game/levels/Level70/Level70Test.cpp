/*
 * Wins the level by two independent drags, the hammer onto the electric box and the bucket to its
 * target, and checks that their order does not matter. Each helper checks its own step, including
 * that the used item can no longer be dragged, and both need Start to have set level_.
 */
#include "game/levels/Level70/Level70.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level70Test : public test::LevelPlayTest {
protected:
    Level70* Start() {
        level_ = Open<Level70>("Level70");
        Frames(2);
        return level_;
    }
    void BreakTheBox() {
        test::DragTo(Obj("hammer"), Obj("electricBox"));
        EXPECT_TRUE(level_->electricON);
        Seconds(0.6);  // the shake
        EXPECT_FALSE(Shown("electricBox/closed"));
        EXPECT_FALSE(level_->hammer->enabled());
    }
    void PourTheWater() {
        test::DragTo(Obj("bucket"), Obj("bucketTargetPos"));
        EXPECT_TRUE(level_->waterDone);
        EXPECT_FALSE(level_->bucket->enabled());
    }
    Level70* level_ = nullptr;
};

// Either order wins, 2.5 s after the later step plus the 3 s of the win.
TEST_F(Level70Test, Level70IsWonByBreakingTheBoxAndFloodingTheFloorInEitherOrder) {
    for (bool boxFirst : {true, false}) {
        auto* level = Start();
        if (boxFirst) {
            BreakTheBox();
            PourTheWater();
        } else {
            PourTheWater();
            BreakTheBox();
        }
        // With the box first, the checks fall 1.6 s and 2.6 s after the pour, on either side of
        // the 2.5 s. With the water first, BreakTheBox has already spent 0.6 s, so they fall at
        // 2.2 s and 3.2 s.
        Seconds(1.6);
        EXPECT_TRUE(Shown("waterOnFloor"));
        EXPECT_TRUE(level->done);
        EXPECT_FALSE(Shown("electricLoki"));
        Seconds(1.0);
        EXPECT_TRUE(Shown("electricLoki"));
        EXPECT_TRUE(WinScreenWithin(5)) << boxFirst;
    }
    ExpectCleanLog();
}

TEST_F(Level70Test, Level70sBucketReleasedTooFarStaysDraggable) {
    auto* level = Start();
    test::DragTo(Obj("bucket"), test::ScreenPointOf(Obj("bucketTargetPos")) + engine::Vector2{-101, 0});
    EXPECT_FALSE(level->waterDone);
    EXPECT_TRUE(level->bucket->enabled());
}

}  // namespace
