/*
 * Flies the balloon of logic puzzle 14. Letting go of the rope starts a rise that gains speed
 * every frame, and tilting the device pushes the balloon sideways, against the sign of the tilt.
 * Getting past the nails solves the puzzle; hitting them bursts the balloon, shows the wrong mark
 * and puts it back at its start, ready for another try.
 */
#include "engine/audio/AudioLog.h"
#include "game/families/logic/LogicPuzzle5a.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle5aTest : public test::LogicPlayTest {
protected:
    LogicPuzzle5a* Start() { return OpenPuzzle<LogicPuzzle5a>(14, 1); }
    engine::Vector3 Balloon() { return Obj("balloon")->transform()->position(); }
    void Rope() { test::Tap(Obj("rope")); }
    void TearDown() override {
        // Acceleration is static driver state, so a tilt left over would push the balloon in a
        // later test. This value has no sideways part.
        engine::InputDriver::SetAcceleration({0, 0, -1});
        LogicPlayTest::TearDown();
    }
};

TEST_F(LogicPuzzle5aTest, IsSolvedByTiltingTheRisingBalloonPastTheNails) {
    WithAudio();
    auto* puzzle = Start();
    Rope();
    EXPECT_TRUE(puzzle->isFlying());
    EXPECT_EQ(engine::AudioLog::CountPlayed("balloon_release"), 1);
    // Tilted left the balloon drifts right; held straight once it is clear of the nails.
    test::Tilt({-1, 0, -0.2f});
    EXPECT_TRUE(Until([&] { return Balloon().x > Obj("nails")->transform()->position().x + 200; }, 5));
    // With no tilt the sideways speed is zero, so the balloon keeps its new x and goes on rising.
    test::Tilt({0, 0, -1});
    EXPECT_TRUE(Until([&] { return puzzle->isClosing(); }, 10));
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(CorrectMarkShown());
    // The last puzzle ends its turn alone.
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle5aTest, StraightUpTheNailsBurstItAndItWaitsAtItsStartAgain) {
    auto* puzzle = Start();
    engine::Vector3 start = Balloon();
    Rope();
    // The flight has to end by itself: without a tilt the nails are in the way.
    EXPECT_TRUE(Until([&] { return !puzzle->isFlying(); }, 6));
    EXPECT_NEAR(Balloon().x, start.x, 0.01) << "no tilt, no drift";
    EXPECT_TRUE(Shown("balloonBoom"));
    Seconds(0.65);
    EXPECT_FALSE(Shown("balloon"));
    EXPECT_FALSE(Shown("balloonBoom"));
    EXPECT_TRUE(WrongMarkShown());
    Seconds(1);
    EXPECT_FALSE(WrongMarkShown());
    // Stops the test if the balloon is not back, as the position checks below would then mean
    // nothing.
    ASSERT_TRUE(Shown("balloon"));
    EXPECT_NEAR(Balloon().x, start.x, 0.01);
    EXPECT_NEAR(Balloon().y, start.y, 0.01);
    EXPECT_FALSE(puzzle->isFlying());
    // The speed is reset to its starting 150, so what was gained in the burst flight does not
    // carry over.
    EXPECT_NEAR(puzzle->velocity().y, 150, 1e-4);
    // The speed is not zero, yet the balloon must stay put: speed moves it in flight only.
    Seconds(1);
    EXPECT_NEAR(Balloon().y, start.y, 0.01) << "at rest until the rope is let go again";
    EXPECT_EQ(ActiveScene(), "LogicPuzzle14");
}

TEST_F(LogicPuzzle5aTest, TheRiseGrowsEveryFrameAndTheTiltPushesTheOtherWay) {
    struct Case {
        float tilt;
        int sign;
    };
    for (const Case& c : {Case{0, 0}, Case{0.5f, -1}, Case{-0.5f, 1}}) {
        SCOPED_TRACE(c.tilt);
        auto* puzzle = Start();
        engine::InputDriver::SetAcceleration({c.tilt, 0, -1});
        engine::Vector3 start = Balloon();
        puzzle->ButtonRope();
        Frames(1);
        // Read after one frame, so that exactly five frames of growth lie between the two
        // readings.
        float vy = puzzle->velocity().y;
        Frames(5);
        EXPECT_NEAR(puzzle->velocity().y, vy + 5 * LogicPuzzle5a::RisePerFrame, 1e-3);
        // A tilt of 0.5 gives -50, a drift to the left, which is the -1 in the table.
        EXPECT_NEAR(puzzle->velocity().x, -100 * c.tilt, 1e-3);
        float dx = Balloon().x - start.x;
        if (c.sign == 0) EXPECT_NEAR(dx, 0, 1e-4);
        else EXPECT_GT(dx * static_cast<float>(c.sign), 0);
        // Pressed again in flight: only the sound.
        puzzle->ButtonRope();
        EXPECT_TRUE(puzzle->isFlying());
    }
}

}  // namespace
