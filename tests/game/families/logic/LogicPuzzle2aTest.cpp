/*
 * Drags the hand button toward the falling hand and checks the catch, the stretched arm and the
 * sounds. The arm is compared with the positions of its two ends, so the geometry is tested
 * without fixed coordinates. Audio is loaded before the puzzle in the tests that count sounds.
 */
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/core/RectTransform.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/families/logic/LogicPuzzle2a.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle2aTest : public test::LogicPlayTest {
protected:
    LogicPuzzle2a* Start() { return OpenPuzzle<LogicPuzzle2a>(4); }
    engine::RectTransform* Rect(const char* path) { return Obj(path)->rectTransform(); }
};

TEST_F(LogicPuzzle2aTest, IsSolvedByStretchingTheArmToTheFallingHand) {
    WithAudio();
    auto* puzzle = Start();
    test::DragTo(Obj("handBtn"), Obj("handFalling"), 20);
    Frames(2);
    EXPECT_TRUE(puzzle->caught());
    EXPECT_EQ(engine::AudioLog::CountPlayed("stretch"), 1);
    // After the catch the hand can no longer be dragged, so it stays on the falling hand and the
    // arm keeps its length.
    EXPECT_FALSE(Obj("handBtn")->GetComponent<DraggableItem>()->enabled());
    EXPECT_NEAR(Obj("handBtn")->transform()->position().x, Obj("handFalling")->transform()->position().x, 0.5f);
    EXPECT_TRUE(Shown("man1/proud") && !Shown("man1/calm") && Shown("man2/relieved") && !Shown("man2/scared"));
    // The arm spans from the shoulder to the hand.
    engine::Vector2 along = Rect("arm")->anchoredPosition() - Rect("handBtn")->anchoredPosition();
    // The arm's width must equal the distance between its own anchor and the hand's, so it is
    // stretched and not moved.
    EXPECT_NEAR(Rect("arm")->sizeDelta().x, along.magnitude(), 0.5f);
    float degrees = Obj("arm")->transform()->localEulerAngles().z;
    float expected = std::atan2(along.y, along.x) * 180 / 3.14159265f;
    // The two angles may differ by a full turn. With 350 and -10, the sum is 350 + 10 + 720 =
    // 1080, whose remainder by 360 is 0, so they count as equal.
    EXPECT_NEAR(std::fmod(degrees - expected + 720, 360), 0, 0.5f);
    EXPECT_TRUE(WinScreenWithin(2.2));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle2aTest, TheManScreamsAfterTwoSeconds) {
    WithAudio();
    Start();
    // No input is given: the scream depends on time alone and falls between 1.9 s and 2.1 s.
    Seconds(1.9);
    EXPECT_EQ(engine::AudioLog::CountPlayed("man_scream"), 0);
    Seconds(0.2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("man_scream"), 1);
}

TEST_F(LogicPuzzle2aTest, OtherObjectsAreNotCaught) {
    auto* puzzle = Start();
    test::DragTo(Obj("handBtn"), Obj("cliff"), 20);
    Seconds(2);
    EXPECT_FALSE(puzzle->caught());
    EXPECT_EQ(ActiveScene(), "LogicPuzzle4");
}

}  // namespace
