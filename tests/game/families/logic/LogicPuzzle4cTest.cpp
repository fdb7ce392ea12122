/*
 * Plays logic puzzle 12, where a tap flips the die between two and five and the dot, dropped near
 * the five, makes it a six. The die has to be flipped first, because a dot dropped on the two goes
 * back to its place. The last test calls the drop handler directly to measure its reach.
 */
#include "engine/audio/AudioLog.h"
#include "game/families/logic/LogicPuzzle4c.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle4cTest : public test::LogicPlayTest {
protected:
    LogicPuzzle4c* Start() { return OpenPuzzle<LogicPuzzle4c>(12); }
    engine::Vector2 DotStart() { return test::ScreenPointOf(Obj("dot")); }
};

TEST_F(LogicPuzzle4cTest, IsSolvedByTurningTheDieToFiveAndDroppingTheDotOnIt) {
    WithAudio();
    auto* puzzle = Start();
    test::Tap(Obj("dice2"));
    EXPECT_FALSE(Shown("dice2"));
    EXPECT_TRUE(Shown("dice5"));
    test::DragTo(Obj("dot"), Obj("dice5"));
    Frames(1);
    EXPECT_TRUE(puzzle->isSix());
    EXPECT_FALSE(Shown("dot"));
    EXPECT_FALSE(Shown("dice5/5"));
    EXPECT_TRUE(Shown("dice5/6"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("dot_place"), 1);
    Seconds(1.05);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle4cTest, EachTapTurnsTheDieBetweenTwoAndFive) {
    Start();
    for (int tap = 1; tap <= 3; ++tap) {
        // The tap goes to whichever face is showing, since the two faces are separate objects. Odd
        // taps end on the five, even ones on the two.
        test::Tap(Shown("dice2") ? Obj("dice2") : Obj("dice5"));
        EXPECT_EQ(Shown("dice5"), tap % 2 == 1) << tap;
        EXPECT_NE(Shown("dice2"), Shown("dice5"));
    }
}

TEST_F(LogicPuzzle4cTest, ADotOnTheTwoOrTooFarFromTheFiveGoesBack) {
    auto* puzzle = Start();
    engine::Vector2 home = DotStart();
    test::DragTo(Obj("dot"), Obj("dice2"));
    // Gives the dot time to travel back before its position is compared.
    Seconds(1);
    EXPECT_FALSE(puzzle->isSix());
    EXPECT_NEAR(DotStart().x, home.x, 1);
    // Without the five showing, neither distance below could make a six.
    test::Tap(Obj("dice2"));
    // Exactly the reach away from the five, and just inside it.
    engine::GameObject* dot = Obj("dot");
    // One puzzle serves both distances, so the miss comes first, while isSix() is still false.
    for (float d : {LogicPuzzle4c::DropReach, LogicPuzzle4c::DropReach - 1}) {
        engine::Vector3 p = Obj("dice5")->transform()->position();
        dot->transform()->setPosition({p.x, p.y - d, p.z});
        puzzle->DotDragged(dot);
        EXPECT_EQ(puzzle->isSix(), d < LogicPuzzle4c::DropReach) << d;
    }
}

}  // namespace
