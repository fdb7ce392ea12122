/*
 * Drops the happy face on different targets and checks the faces of both people. Only the woman's
 * face accepts it, and one accepted drop changes the woman and the man together, then leads to the
 * mark and the win screen.
 */
#include "game/families/logic/LogicPuzzle1c.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle1cTest : public test::LogicPlayTest {
protected:
    LogicPuzzle1c* Start() { return OpenPuzzle<LogicPuzzle1c>(3); }
    // Checks both people in full, old face hidden and new face shown, so a half-made swap does not
    // pass.
    bool Swapped() { return Shown("woman/womanFace2") && !Shown("woman/womanFace1") && Shown("man/manFace2") && !Shown("man/manFace1"); }
    // The happy face put at `dx` beside the woman's face, then its drag's end.
    void DropBeside(LogicPuzzle1c* puzzle, float dx) {
        engine::Vector3 at = Obj("woman/womanFace1")->transform()->position();
        // Placing the face directly and then calling the drag's end handler gives an exact
        // distance for testing the limit.
        Obj("happy")->transform()->setPosition(at + engine::Vector3(dx, 0, 0));
        puzzle->HappyDrag(Obj("happy"));
    }
};

TEST_F(LogicPuzzle1cTest, IsSolvedByDraggingTheHappyFaceOntoTheWomansFace) {
    auto* puzzle = Start();
    test::DragTo(Obj("happy"), Obj("woman/womanFace1"));
    EXPECT_TRUE(Swapped());
    EXPECT_TRUE(puzzle->done());
    // The correct mark follows the swap after about one second, between 0.9 s and 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(CorrectMarkShown());
    Seconds(0.2);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle1cTest, ADropElsewhereChangesNothing) {
    auto* puzzle = Start();
    test::DragTo(Obj("happy"), Obj("man/manFace1"));
    Seconds(2);
    EXPECT_FALSE(Shown("woman/womanFace2"));
    EXPECT_FALSE(puzzle->done());
}

TEST_F(LogicPuzzle1cTest, TheFaceReachesWithinLessThanAHundred) {
    auto* puzzle = Start();
    // The limit itself is outside: 100 is refused and 99 accepted. The refused drop comes first
    // because it leaves the puzzle open for the second.
    DropBeside(puzzle, 100);
    EXPECT_FALSE(Shown("woman/womanFace2"));
    DropBeside(puzzle, 99);
    EXPECT_TRUE(Swapped());
    EXPECT_TRUE(puzzle->done());
}

}  // namespace
