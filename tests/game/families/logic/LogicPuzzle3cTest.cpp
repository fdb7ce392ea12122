/*
 * Brings the mirror of logic puzzle 9 to the boy, once with a finger and once by setting its
 * position. The puzzle is solved by where the mirror is, without waiting for the finger to lift,
 * and solving also ends the drag.
 */
#include "game/families/logic/LogicPuzzle3c.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle3cTest : public test::LogicPlayTest {
protected:
    LogicPuzzle3c* Start() { return OpenPuzzle<LogicPuzzle3c>(9); }
    float BoyX() { return Obj("boy")->transform()->position().x; }
};

TEST_F(LogicPuzzle3cTest, IsSolvedWhileTheMirrorIsStillDraggedInFrontOfTheBoy) {
    auto* puzzle = Start();
    engine::PointerHandle finger = test::Press(Obj("mirror"));
    test::MoveTo(finger, Obj("boy"));
    Frames(1);
    EXPECT_TRUE(puzzle->isSolved());
    // Its drag is off: the mirror stays although the finger moves on.
    float x = Obj("mirror")->transform()->position().x;
    test::MoveTo(finger, test::ScreenPointOf(Obj("boy")) + engine::Vector2{-400, 0});
    EXPECT_NEAR(Obj("mirror")->transform()->position().x, x, 0.5);
    test::Release(finger);
    Seconds(1.05);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle3cTest, TheMirrorMustPassTheBoysReach) {
    // Both positions lie to the left of the boy. At -Reach the mirror is exactly on the limit and
    // must not solve; one unit nearer it must.
    for (float offset : {-LogicPuzzle3c::Reach, -LogicPuzzle3c::Reach + 1}) {
        auto* puzzle = Start();
        engine::Vector3 p = Obj("mirror")->transform()->position();
        // Just x changes, so the mirror's own height and depth play no part in the difference
        // between the two cases.
        Obj("mirror")->transform()->setPosition({BoyX() + offset, p.y, p.z});
        Frames(1);
        EXPECT_EQ(puzzle->isSolved(), offset > -LogicPuzzle3c::Reach) << offset;
    }
}

}  // namespace
