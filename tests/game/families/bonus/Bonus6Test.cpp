#include "game/families/bonus/Bonus6.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus6Test : public test::BonusPlayTest {
protected:
    Bonus6* Start() { return PlayFromEntry<Bonus6>(11); }
    void AimLower() { test::Swipe(Obj("dovir"), {0, -150}); }
    void AimHigher() { test::Swipe(Obj("dovir"), {0, 150}); }
};

// Opponent 1 stands at 1.5 s, 0 at 4.5 s and 2 at 7.5 s; each shot comes 1.5 s after the
// opponent stood up.
TEST_F(Bonus6Test, IsWonByAimingAtEachOpponentInTurn) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    Seconds(4.7);
    EXPECT_FALSE(level->isAlive(1));
    EXPECT_TRUE(Shown("thugDead1"));
    EXPECT_TRUE(Shown("thugStanding0"));
    AimLower();
    EXPECT_EQ(level->aim(), 0);
    Seconds(3);
    EXPECT_FALSE(level->isAlive(0));
    AimHigher();
    AimHigher();
    EXPECT_EQ(level->aim(), 2);
    EXPECT_TRUE(Until([&] { return !level->isAlive(2); }, 2));
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// An opponent the shot missed fires back; its bullet hits the gunman and after 1.5 s the
// fight starts over, every opponent behind cover again.
TEST_F(Bonus6Test, AMissedOpponentFiresBackAndTheFightStartsOver) {
    auto* level = Start();
    Seconds(4.7);
    ASSERT_TRUE(Shown("thugStanding0"));
    ASSERT_TRUE(Until([&] { return WrongMarkShown(); }, 5));
    EXPECT_TRUE(level->isAlive(0));
    EXPECT_NEAR(Obj("dovir")->transform()->eulerAngles().z, 80, 0.1);
    Seconds(1.6);
    EXPECT_FALSE(WrongMarkShown());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(level->isAlive(k));
        EXPECT_TRUE(Shown("thugHiding" + std::to_string(k)));
        EXPECT_FALSE(Shown("thugDead" + std::to_string(k)));
    }
    EXPECT_NEAR(Obj("dovir")->transform()->eulerAngles().z, 0, 0.1);
    EXPECT_EQ(ActiveScene(), "Bonus6");
}

// The aim stops at its ends, and a restart leaves it where it was: aimed high, the first
// opponent is missed and must be aimed at again after the restart.
TEST_F(Bonus6Test, TheAimKeepsItsEndsAndOutlivesARestart) {
    auto* level = Start();
    AimLower();
    AimLower();
    EXPECT_EQ(level->aim(), 0);
    EXPECT_TRUE(Shown("dovir/arm0"));
    for (int i = 0; i < 3; ++i) AimHigher();
    EXPECT_EQ(level->aim(), 2);
    EXPECT_TRUE(Shown("dovir/arm2"));
    EXPECT_FALSE(Shown("dovir/arm1"));
    ASSERT_TRUE(Until([&] { return WrongMarkShown(); }, 7));
    EXPECT_TRUE(level->isAlive(1));
    Seconds(1.6);
    EXPECT_EQ(level->aim(), 2);
    AimLower();
    EXPECT_TRUE(Until([&] { return !level->isAlive(1); }, 4.5));
}

TEST_F(Bonus6Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level907", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus6")));
}

}  // namespace
