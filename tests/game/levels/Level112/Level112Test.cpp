#include "game/levels/Level112/Level112.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level112Test : public test::OneLevelTest<Level112> {
protected:
    Level112Test() : OneLevelTest("Level112") {}
    // Casts and lets the ball fly a little, so the fingers go down on it in flight.
    engine::GameObject* Cast() {
        test::Tap(Obj("powerman"));
        Seconds(0.3);
        return level_->ballInFlight();
    }
};

// The ball must arrive strictly above scale 2.5; a spread of exactly 2.5 only bursts it.
TEST_F(Level112Test, Level112IsWonOnlyByABallPinchedAboveTwoAndAHalf) {
    struct Case {
        float spread;
        bool wins;
    };
    for (const Case& c : {Case{3.0f, true}, Case{2.5f, false}}) {
        SCOPED_TRACE(c.spread);
        auto* level = Start();
        engine::GameObject* ball = Cast();
        ASSERT_NE(ball, nullptr);
        test::Pinch(ball, 120, 120 * c.spread);
        EXPECT_FLOAT_EQ(ball->transform()->localScale().x, c.spread);
        EXPECT_TRUE(Until([&] { return level->ballInFlight() == nullptr; }, 4));
        EXPECT_EQ(Shown("bulk1"), c.wins);
        EXPECT_FALSE(level->HasLost());
        EXPECT_EQ(WinScreenWithin(3), c.wins);
    }
}

// A second tap within 3.2 s of the cast casts nothing; one after it casts again.
TEST_F(Level112Test, Level112CastsAtMostOneBallInThreePointTwoSeconds) {
    auto* level = Start();
    engine::GameObject* first = Cast();
    test::Tap(Obj("powerman"));
    EXPECT_EQ(level->ballInFlight(), first);
    Seconds(3.2);
    EXPECT_EQ(level->ballInFlight(), nullptr);
    test::Tap(Obj("powerman"));
    EXPECT_NE(level->ballInFlight(), nullptr);
}

// The skip's ball is cast while the player's small ball still flies; the small ball's arrival
// must burst only itself, so the help's big ball arrives and wins.
TEST_F(Level112Test, Level112HelpWithABallInFlightStillWinsByArrival) {
    Start();
    Cast();
    Seconds(1);
    Skip();
    EXPECT_TRUE(WinScreenWithin(8));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
