/*
 * Turns a simulated device and checks when the level counts it as upside down: at once on the
 * turn, then every 1.5 s while it is held, with the third count ending the level. Time is advanced
 * by hand to just before and just after each expected count.
 */
#include "engine/input/DeviceOrientation.h"
#include "game/levels/Level63/Level63.h"
#include "support/LevelPlay.h"

using namespace game;
using engine::DeviceOrientation;

namespace {

class Level63Test : public test::LevelPlayTest {
protected:
    void TearDown() override {
        // The orientation is not part of the level, so it is put back here lest the next test
        // start upside down.
        engine::InputDriver::SetOrientation(DeviceOrientation::Portrait);
        LevelPlayTest::TearDown();
    }
    Level63* Start() {
        level_ = Open<Level63>("Level63");
        Frames(2);
        return level_;
    }
    Level63* level_ = nullptr;
};

// Counts at 0, 1.5 and 3 s: the third wins.
TEST_F(Level63Test, Level63IsWonByHoldingTheDeviceUpsideDownForThreeSeconds) {
    auto* level = Start();
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(level->cnt, 1);
    // Checks fall on both sides of each count: at 1.45 s still 1, at 1.55 s 2, at 2.95 s still 2,
    // at 3.05 s 3.
    Seconds(1.45);
    EXPECT_EQ(level->cnt, 1);
    Seconds(0.1);
    EXPECT_EQ(level->cnt, 2);
    Seconds(1.4);
    EXPECT_EQ(level->cnt, 2);
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.1);
    EXPECT_EQ(level->cnt, 3);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(Shown("plane/fanRunning"));
    EXPECT_FALSE(Shown("plane/fan"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Turned back within the pause and over again, it counts again only once the pause is over;
// landscape and face-up never count.
TEST_F(Level63Test, Level63CountsOnlyUpsideDownAndOnlyOnceEveryPause) {
    auto* level = Start();
    for (auto o : {DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight, DeviceOrientation::FaceUp,
                   DeviceOrientation::FaceDown, DeviceOrientation::Portrait}) {
        test::Turn(o);
        Seconds(2);
        EXPECT_EQ(level->cnt, 0) << static_cast<int>(o);
    }
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    test::Turn(DeviceOrientation::Portrait);
    Seconds(0.5);
    // Upside down again 0.5 s after the first count, and still so at 1 s: inside the 1.5 s pause,
    // so the count stays 1.
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    Seconds(0.5);
    EXPECT_EQ(level->cnt, 1);
    test::Turn(DeviceOrientation::Portrait);
    Seconds(1);
    EXPECT_EQ(level->cnt, 1);
    // By now 2 s have passed since the first count, so this turn counts at once.
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(level->cnt, 2);
    EXPECT_EQ(level->soundWaitTime, 0.5f);
}

}  // namespace
