/*
 * Scrolls the safe door of logic puzzle 11 to the left. The puzzle opens as soon as the door's x
 * passes that of refPos, even with the finger still down; the happy man then replaces the other
 * one and the scrolling is switched off. A scroll to the right must leave everything closed.
 */
#include "engine/audio/AudioLog.h"
#include "engine/ui/ScrollRect.h"
#include "game/families/logic/LogicPuzzle4b.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle4bTest : public test::LogicPlayTest {
protected:
    LogicPuzzle4b* Start() { return OpenPuzzle<LogicPuzzle4b>(11); }
    float DoorX() { return Obj("Scroll/Viewport/Content/safeDoor")->transform()->position().x; }
    float RefX() { return Obj("refPos")->transform()->position().x; }
};

TEST_F(LogicPuzzle4bTest, IsSolvedWhileTheDoorIsStillScrolledAside) {
    WithAudio();
    auto* puzzle = Start();
    EXPECT_GT(DoorX(), RefX());
    engine::PointerHandle finger = test::Press(Obj("Scroll"));
    engine::Vector2 at = test::ScreenPointOf(Obj("Scroll"));
    // Offsets are measured from the starting point, not from the last move: step 3 is at -150, and
    // the limit is -500. The loop stops once the door opens.
    for (int i = 1; i <= 10 && !puzzle->isOpen(); ++i) test::MoveTo(finger, at + engine::Vector2{-50.0f * i, 0});
    EXPECT_TRUE(puzzle->isOpen());
    EXPECT_LT(DoorX(), RefX());
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_slide"), 1) << "the first move only";
    test::Release(finger);
    Seconds(0.55);
    // With the scroll view off, the opened door can no longer be dragged back.
    EXPECT_FALSE(Get<engine::ScrollRect>("Canvas/Scroll")->isActiveAndEnabled());
    EXPECT_FALSE(Shown("man"));
    EXPECT_TRUE(Shown("manHappy"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("laugh"), 1);
    // Opening adds a second slide sound to the one from the first move.
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_slide"), 2);
    EXPECT_FALSE(CorrectMarkShown());
    Seconds(1.5);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_NEAR(Obj("manHappy")->transform()->position().x, DoorX(), 1);
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle4bTest, ScrollingTheOtherWayOpensNothing) {
    auto* puzzle = Start();
    test::DragBy(Obj("Scroll"), {400, 0});
    Seconds(2);
    EXPECT_GT(DoorX(), RefX());
    EXPECT_FALSE(puzzle->isOpen());
    EXPECT_TRUE(Shown("man"));
}

}  // namespace
