/*
 * Plays logic puzzle 6 and checks two ways to solve it: pinching the mouth until its width scale
 * passes 1.5, or tapping it. Both set done() at once, and a shared helper then follows the closing
 * step by the clock: the chick jumps, walks off, the correct mark shows and the win screen opens.
 * The helper's waits count from the solving gesture, so call it with no delay in between.
 */
#include <cmath>

#include "engine/ui/Image.h"
#include "game/families/logic/LogicPuzzle2c.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle2cTest : public test::LogicPlayTest {
protected:
    LogicPuzzle2c* Start() { return OpenPuzzle<LogicPuzzle2c>(6); }
    std::string CatSprite() { return Get<engine::Image>("Canvas/cat")->sprite.name; }
    float ChickX() { return Obj("civciv")->transform()->position().x; }
    // The chick out, in the air, then walking away: the closing step follows.
    void ExpectTheChickLeaves() {
        EXPECT_EQ(CatSprite(), "coral");
        EXPECT_TRUE(Shown("civciv"));
        float jumpX = Obj("civcivJumpPos")->transform()->position().x;
        EXPECT_TRUE(Until([&] { return std::fabs(ChickX() - jumpX) < 1; }, 1.1));
        Seconds(1.05);
        EXPECT_NEAR(ChickX(), Obj("civcivLastPos")->transform()->position().x, 1);
        EXPECT_FALSE(CorrectMarkShown());
        Seconds(1);
        EXPECT_TRUE(CorrectMarkShown());
        EXPECT_TRUE(WinScreenWithin(1.2));
    }
};

TEST_F(LogicPuzzle2cTest, IsSolvedByPinchingTheMouthOpen) {
    auto* puzzle = Start();
    // The fingers part from 100 to 180, a ratio of 1.8, which clears the 1.5 limit.
    test::Pinch(Obj("mouth"), 100, 180);
    EXPECT_GT(Obj("mouth")->transform()->localScale().x, 1.5f);
    EXPECT_TRUE(puzzle->done());
    ExpectTheChickLeaves();
    ExpectCleanLog();
}

// (A pinch's fingers lift on the mouth, which is a tap too: the width is set here.)
TEST_F(LogicPuzzle2cTest, TheMouthOpensPastOneAndAHalf) {
    auto* puzzle = Start();
    Obj("mouth")->transform()->setLocalScale({1.5f, 1.5f, 1});
    Frames(2);
    EXPECT_FALSE(puzzle->done());
    // Height stays at 1.5, so the width alone decides, and exactly 1.5 does not count.
    Obj("mouth")->transform()->setLocalScale({1.51f, 1.5f, 1});
    Frames(1);
    EXPECT_TRUE(puzzle->done());
}

TEST_F(LogicPuzzle2cTest, IsSolvedByATapOnTheMouth) {
    auto* puzzle = Start();
    test::Tap(Obj("mouth"));
    EXPECT_TRUE(puzzle->done());
    ExpectTheChickLeaves();
}

TEST_F(LogicPuzzle2cTest, ATapAfterTheReleaseDoesNothing) {
    auto* puzzle = Start();
    test::Tap(Obj("mouth"));
    Seconds(0.5);
    float x = ChickX();
    test::Tap(Obj("mouth"));
    EXPECT_TRUE(puzzle->done());
    float jumpX = Obj("civcivJumpPos")->transform()->position().x;
    // The first jump must keep its schedule: 0.5 s gone plus 0.7 s here covers the 1.1 s the
    // helper allows.
    EXPECT_TRUE(Until([&] { return std::fabs(ChickX() - jumpX) < 1; }, 0.7));
    // Rules out a chick that already stood at the jump point when the second tap came.
    EXPECT_NE(ChickX(), x);
}

}  // namespace
