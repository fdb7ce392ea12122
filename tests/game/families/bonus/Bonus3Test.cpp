#include "game/families/bonus/Bonus3.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus3Test : public test::BonusPlayTest {
protected:
    Bonus3* Start() { return PlayFromEntry<Bonus3>(5); }
    void TapLimb(const char* part) { test::Tap(Obj(std::string("cindy/cindy") + part)); }
};

// One tap in each 2 s step, the right leg once the screen has broken.
TEST_F(Bonus3Test, IsWonByCopyingTheDanceAndGuessingTheHiddenMove) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    Seconds(2.2);
    EXPECT_TRUE(Shown("girl/girlLeftArmUp"));
    TapLimb("LeftArm");
    Seconds(1.1);
    TapLimb("LeftArm");  // twice in one step is harmless
    Seconds(0.9);
    TapLimb("RightArm");
    Seconds(2);
    TapLimb("LeftLeg");
    Seconds(2);
    EXPECT_TRUE(Shown("tvBroken"));
    TapLimb("RightLeg");
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// A tap before the first move, on another limb, or a step without its tap: the dance starts
// over with the screen whole again.
TEST_F(Bonus3Test, AMoveOutOfStepStartsTheDanceOver) {
    auto* level = Start();
    TapLimb("RightArm");
    EXPECT_TRUE(WrongMarkShown());
    Seconds(1.1);
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_EQ(level->dance(), 0);

    Seconds(2.2);  // the left arm's step, untouched
    EXPECT_EQ(level->dance(), 1);
    Seconds(2);
    EXPECT_TRUE(WrongMarkShown());
    Seconds(1);
    EXPECT_EQ(level->dance(), 0);
    EXPECT_FALSE(Shown("girl/girlRightArmUp"));
    EXPECT_EQ(ActiveScene(), "Bonus3");
}

TEST_F(Bonus3Test, AnyOtherLastMoveStartsOver) {
    auto* level = Start();
    Seconds(2.2);
    TapLimb("LeftArm");
    Seconds(2);
    TapLimb("RightArm");
    Seconds(2);
    TapLimb("LeftLeg");
    Seconds(2.5);
    EXPECT_TRUE(Shown("tvBroken"));
    Seconds(2);  // nothing tapped
    EXPECT_TRUE(WrongMarkShown());
    Seconds(1.1);
    EXPECT_FALSE(Shown("tvBroken"));
    EXPECT_EQ(level->dance(), 0);
}

TEST_F(Bonus3Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level904", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus3")));
}

}  // namespace
