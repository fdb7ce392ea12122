#include <cmath>

#include "game/levels/Level82/Level82.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level82Test : public test::OneLevelTest<Level82> {
protected:
    Level82Test() : OneLevelTest("Level82") {}
    engine::Vector3 Flyer() { return level_->fatherFly->transform()->position(); }
};

// Launched right, then zigzagging between the trees, swinging 150 units either side of the
// launch point as he climbs.
TEST_F(Level82Test, Level82IsWonBySteeringPastTheTreesToTheTarget) {
    Start();
    const engine::Vector3 start = Flyer();
    test::Tap(Obj("leftFlyLeft"));  // before a launch: nothing moves
    Seconds(0.5);
    EXPECT_EQ(Flyer(), start);
    EXPECT_FALSE(Shown("fatherFly"));

    test::Tap(Obj("right"));
    EXPECT_TRUE(Shown("fatherFly/fatherFly1"));
    Seconds(0.62);
    test::Tap(Obj("rightFlyLeft"));
    EXPECT_TRUE(Shown("fatherFly/fatherFly0"));
    for (const char* steer : {"leftFlyRight", "leftFlyLeft", "rightFlyRight"}) {
        Seconds(1.3);
        EXPECT_LT(std::abs(Flyer().x - start.x), 180);
        test::Tap(Obj(steer));
    }
    ASSERT_TRUE(Until([&] { return level_->isDone(); }, 3));
    EXPECT_TRUE(WinScreenWithin(4));
}

// 4.5 units sideways and 3 up per physics step, 50 steps a second, until the tree stops him.
TEST_F(Level82Test, Level82IsLostByFlyingIntoATree) {
    Start();
    test::Tap(Obj("right"));
    const engine::Vector3 launched = Flyer();
    Seconds(1);
    EXPECT_NEAR(Flyer().x - launched.x, 4.5f * 50, 10);
    EXPECT_NEAR(Flyer().y - launched.y, 3.0f * 50, 7);
    ASSERT_TRUE(Until([&] { return level_->isDone(); }, 5));
    const engine::Vector3 stopped = Flyer();
    Seconds(0.5);
    EXPECT_EQ(Flyer(), stopped);
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
