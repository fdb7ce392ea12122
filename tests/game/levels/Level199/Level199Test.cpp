#include "engine/audio/AudioLog.h"
#include "game/levels/Level199/Level199.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level199Test : public test::OneLevelTest<Level199> {
protected:
    Level199Test() : OneLevelTest("Level199") {}
    void TearDown() override {
        test::Tilt({0, 0, -1});
        OneLevelTest::TearDown();
    }
};

// A tilt to the left slows the ship once (a second one changes nothing); it arrives with its
// people safe.
TEST_F(Level199Test, Level199IsWonByTiltingLeftBeforeTheRock) {
    auto* level = Start();
    const float fast = level->speed;
    test::Tilt({-0.6f, 0, -0.8f});
    ASSERT_TRUE(level->tilted);
    const float slow = level->speed;
    EXPECT_LT(slow, fast / 1.9f);
    test::Tilt({0, 0, -1});
    test::Tilt({-0.9f, 0, -0.4f});
    EXPECT_EQ(level->speed, slow);
    ASSERT_TRUE(Until([&] { return level->over; }, 7));
    EXPECT_TRUE(Shown("guys"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// No tilt, or one of exactly -0.3, and the ship is wrecked on arrival, 3 s after the start.
TEST_F(Level199Test, Level199WithoutATiltTheShipIsWrecked) {
    for (float x : {0.0f, -0.3f}) {
        auto* level = Start();
        test::Tilt({x, 0, -0.95f});
        EXPECT_FALSE(level->tilted) << x;
        ASSERT_TRUE(Until([&] { return level->over; }, 3.5)) << x;
        EXPECT_TRUE(Shown("shipWreck")) << x;
        EXPECT_FALSE(Shown("ship")) << x;
        test::Tilt({-0.8f, 0, -0.6f});
        Frames(3);
        EXPECT_FALSE(Shown("guys")) << "after the arrival a tilt changes nothing";
        EXPECT_TRUE(LoseScreenWithin(3)) << x;
        test::Tilt({0, 0, -1});
    }
}

// The help halves the speed of that moment.
TEST_F(Level199Test, Level199HelpHalvesTheSpeed) {
    auto* level = Start();
    const float speed = level->speed;
    EXPECT_TRUE(HelpAnswers(*level));
    EXPECT_EQ(level->speed, speed / 2);
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
