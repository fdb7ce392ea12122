#include "engine/core/Transform.h"
#include "game/families/bonus/Bonus7.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus7Test : public test::BonusPlayTest {
protected:
    Bonus7* Start() { return PlayFromEntry<Bonus7>(13); }
    void PlaceMick() { test::DragTo(Obj("mick"), Obj("mickPos")); }
    void Unscrew() { test::DragTo(Obj("screwDriver"), Obj("screw")); }
    engine::Vector3 At(const char* path) { return Obj(path)->transform()->position(); }
};

TEST_F(Bonus7Test, IsWonByMickOnTheLadleAndThenTheScrew) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    PlaceMick();
    EXPECT_TRUE(level->isMickPlaced());
    EXPECT_LT((At("mick") - At("mickPos")).magnitude(), 0.5);
    Unscrew();
    Seconds(1.6);
    EXPECT_FALSE(Shown("screwDriver"));
    EXPECT_TRUE(Shown("shelfTipped"));
    EXPECT_TRUE(Until([&] { return Shown("mickHappy"); }, 5));
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(4));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus7")));
    ExpectCleanLog();
}

// Mick is judged when the ball strikes the ladle, 2.35 s after it sets off: placed while it
// rolls he is still in time.
TEST_F(Bonus7Test, MickMayBePlacedWhileTheBallRolls) {
    Start();
    Unscrew();
    Seconds(1.6);
    PlaceMick();
    EXPECT_TRUE(Until([&] { return Shown("mickHappy"); }, 5));
    EXPECT_FALSE(WrongMarkShown());
}

// Placed after the strike, Mick is too late: the mark and the reset follow, and the reset
// takes him off the ladle again, so the next ball without him is another wrong move.
TEST_F(Bonus7Test, MickPlacedAfterTheStrikeIsTooLateAndPutBack) {
    auto* level = Start();
    engine::Vector3 ballStart = At("ball"), mickStart = At("mick");
    Unscrew();
    ASSERT_TRUE(Until([&] { return WrongMarkShown(); }, 5));
    PlaceMick();
    Seconds(1);
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_FALSE(level->isMickPlaced());
    EXPECT_LT((At("mick") - mickStart).magnitude(), 0.5);
    EXPECT_LT((At("ball") - ballStart).magnitude(), 0.5);
    EXPECT_TRUE(Shown("shelf"));
    EXPECT_TRUE(Shown("screwDriver"));
    EXPECT_NEAR(Obj("ladle")->transform()->eulerAngles().z, 0, 0.1);
    Unscrew();
    EXPECT_TRUE(Until([&] { return WrongMarkShown(); }, 5));
    EXPECT_FALSE(Shown("mickHappy"));
}

TEST_F(Bonus7Test, ToolsDroppedOutOfReachStayWhereTheyWereLeft) {
    auto* level = Start();
    test::DragBy(Obj("screwDriver"), {-300, 300});
    test::DragBy(Obj("mick"), {0, 300});
    engine::Vector3 driver = At("screwDriver"), mick = At("mick");
    Seconds(3);
    EXPECT_LT((At("screwDriver") - driver).magnitude(), 0.5);
    EXPECT_LT((At("mick") - mick).magnitude(), 0.5);
    EXPECT_FALSE(level->isMickPlaced());
    EXPECT_TRUE(Shown("shelf"));
    EXPECT_FALSE(WrongMarkShown());
}

TEST_F(Bonus7Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level908", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus7")));
}

}  // namespace
