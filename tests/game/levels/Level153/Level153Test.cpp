/*
 * Plays the level in its required order: two shots fell two minions, the wheel and then the pipe
 * build the cannon, and the ball fired from it fells the third. The wheel and the ball are each
 * tried too early first and must do nothing, so a gate that opens too soon fails here.
 */
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/input/InputDriver.h"
#include "game/levels/Level153/Level153.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level153Test : public test::OneLevelTest<Level153> {
protected:
    Level153Test() : OneLevelTest("Level153") {}
    void Shoot() {
        test::Tap(Obj("dovir"));
        Seconds(0.6);
    }
    // Brings the angle into 0 to 360. fmod keeps the sign of its first argument, so 360 is added
    // first: -110 gives 250, and 270 stays 270, the remainder of 630.
    float Tilt(const engine::Ref<engine::Transform>& minion) {
        return std::fmod(minion->eulerAngles().z + 360.0f, 360.0f);
    }
};

TEST_F(Level153Test, Level153IsWonByTwoShotsAndTheCannon) {
    auto* level = Start();
    Shoot();
    EXPECT_NEAR(Tilt(level->minion1), 250, 0.1f);
    // One minion down is not enough to build.
    const engine::Vector2 wheelAt = test::ScreenPointOf(Obj("wheel"));
    // The path crosses the body and comes back, so the refused wheel ends where it began, ready
    // for the real drag.
    engine::InputDriver().DragPath({wheelAt, test::ScreenPointOf(Obj("body")), wheelAt}, 20);
    Frames(2);
    EXPECT_FALSE(level->wheelDone);
    Shoot();
    EXPECT_NEAR(Tilt(level->minion2), 270, 0.1f);
    // Further shots only shake the third.
    Shoot();
    EXPECT_EQ(engine::AudioLog::CountPlayed("pistol_shot"), 3);
    EXPECT_NEAR(Tilt(level->minion3), 0, 0.1f);

    test::DragTo(Obj("wheel"), Obj("body"));
    Frames(2);
    EXPECT_TRUE(level->wheelDone);
    EXPECT_TRUE(Shown("body/wheel"));
    // The ball waits for the finished cannon.
    const engine::Vector2 ballAt = test::ScreenPointOf(Obj("cannonBall"));
    engine::InputDriver().DragPath({ballAt, test::ScreenPointOf(Obj("body")), ballAt}, 20);
    Frames(2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("cannon_shot"), 0);
    test::DragTo(Obj("pipe"), Obj("body"));
    Frames(2);
    EXPECT_TRUE(level->cannonReady);
    Seconds(0.7);
    test::DragTo(Obj("cannonBall"), Obj("body"));
    Seconds(0.8);
    EXPECT_EQ(engine::AudioLog::CountPlayed("cannon_shot"), 1);
    EXPECT_NEAR(Tilt(level->minion3), 270, 0.1f);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
