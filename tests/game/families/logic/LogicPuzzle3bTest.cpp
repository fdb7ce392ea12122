/*
 * Pinches the mouth of logic puzzle 8 by two amounts. The wide pinch opens it, swaps the mouth and
 * speech objects and leads to the win screen, while the smaller one changes the picture inside the
 * mouth and leaves the puzzle unsolved.
 */
#include "engine/audio/AudioLog.h"
#include "game/families/logic/LogicPuzzle3b.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle3bTest : public test::LogicPlayTest {
protected:
    LogicPuzzle3b* Start() { return OpenPuzzle<LogicPuzzle3b>(8); }
    float MouthScale() { return Obj("mouth")->transform()->localScale().x; }
};

TEST_F(LogicPuzzle3bTest, IsSolvedByPinchingTheMouthWideOpen) {
    WithAudio();
    auto* puzzle = Start();
    // From 60 to 290 is a ratio of about 4.8, enough for the scale check of 4 below.
    test::Pinch(Obj("mouth"), 60, 290);
    EXPECT_TRUE(puzzle->isOpen());
    EXPECT_GT(puzzle->mouth->transform()->localScale().x, 4);
    EXPECT_FALSE(Shown("mouth"));
    EXPECT_TRUE(Shown("mouth2"));
    EXPECT_FALSE(Shown("speech1"));
    EXPECT_TRUE(Shown("speech2"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("mouth_touch"), 1);
    Seconds(1.05);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle3bTest, AHalfOpenMouthShowsTheNormalMouthOnly) {
    WithAudio();
    auto* puzzle = Start();
    // Here 180 / 60 gives 3, which must stay short of open.
    test::Pinch(Obj("mouth"), 60, 180);
    EXPECT_NEAR(MouthScale(), 3, 0.05);
    EXPECT_TRUE(Shown("mouth/mouthNormal"));
    EXPECT_FALSE(Shown("mouth/mouthSmall"));
    EXPECT_FALSE(puzzle->isOpen());
    // Longer than the closing step takes in the solved case, so a late mark would be caught.
    Seconds(2);
    EXPECT_FALSE(CorrectMarkShown());
    EXPECT_TRUE(Shown("speech1"));
    // The touch sound comes with the first press only.
    test::Pinch(Obj("mouth"), 60, 70);
    EXPECT_EQ(engine::AudioLog::CountPlayed("mouth_touch"), 1);
}

}  // namespace
