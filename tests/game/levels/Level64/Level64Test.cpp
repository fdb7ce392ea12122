#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "game/levels/Level64/Level64.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level64Test : public test::LevelPlayTest {
protected:
    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::Screen::SetResolution(1080, 1920);
        LevelPlayTest::TearDown();
    }
    Level64* Start() { return level_ = Open<Level64>("Level64"); }
    float PlaneY() { return Obj("plane")->transform()->position().y; }
    // A tap on the sky, away from the level canvas's buttons.
    void TapSky() { test::Tap(engine::Vector2{540, 1500}); }
    Level64* level_ = nullptr;
};

// Climbing at 20 degrees, one tap halfway turns it into a descent that stays above the lower
// line until the seven seconds are over.
TEST_F(Level64Test, Level64IsWonBySevenSecondsBetweenTheLines) {
    auto* level = Start();
    Seconds(2.5);
    const float climbed = PlaneY();
    TapSky();
    EXPECT_NEAR(Obj("plane")->transform()->eulerAngles().z, 340, 0.01);
    Seconds(0.5);
    EXPECT_LT(PlaneY(), climbed);
    ASSERT_TRUE(Until([&] { return level->over; }, 5));
    EXPECT_NEAR(engine::Time::time() - level->startTime, 7, 0.02);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(Shown("thor"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level64Test, Level64IsLostAboveTheUpperOrBelowTheLowerLine) {
    Start();
    ASSERT_TRUE(LoseScreenWithin(9)) << "climbing on into the storm";
    Start();
    Frames(2);
    TapSky();
    ASSERT_TRUE(LoseScreenWithin(9)) << "sinking into the sea";
}

// Nothing moves while the game is paused, and the seven seconds count game time.
TEST_F(Level64Test, Level64StandsStillWhileThePauseLasts) {
    auto* level = Start();
    Frames(2);
    engine::Time::setTimeScale(0);
    const engine::Vector3 at = Obj("plane")->transform()->position();
    Seconds(10);
    EXPECT_EQ(Obj("plane")->transform()->position(), at);
    EXPECT_FALSE(level->over);
    engine::Time::setTimeScale(1);
    Seconds(1);
    EXPECT_FALSE(level->over);
    EXPECT_NE(Obj("plane")->transform()->position(), at);
}

// The pace is per frame: a screen 999 pixels wide or less flies two thirds as far a frame.
TEST_F(Level64Test, Level64FliesTwoThirdsAsFarAFrameOnANarrowScreen) {
    struct Case {
        int width, height;
        float perFrame;
    };
    for (Case c : {Case{1080, 1920, 3}, Case{1000, 1778, 3}, Case{999, 1776, 2}}) {
        engine::Screen::SetResolution(c.width, c.height);
        auto* level = Start();
        Frames(2);
        const engine::Vector3 from = Obj("plane")->transform()->position();
        Frames(10);
        const engine::Vector3 to = Obj("plane")->transform()->position();
        EXPECT_EQ(level->speed, c.perFrame) << c.width;
        EXPECT_NEAR(engine::Vector2::Distance({from.x, from.y}, {to.x, to.y}), 10 * c.perFrame, 0.01) << c.width;
    }
}

}  // namespace
