/*
 * Plays Level83 to a win with three swipes of the target and to a loss with one. The bush has to
 * be dealt with first, then come the swipes, and the tap on powerman settles the result. Balls,
 * cracks and score then agree with the number of swipes, 3/3 or 1/3.
 */
#include "engine/ui/Text.h"
#include "game/levels/Level83/Level83.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level83Test : public test::OneLevelTest<Level83> {
protected:
    Level83Test() : OneLevelTest("Level83") {}
    void SwipeTarget() {
        test::Swipe(Obj("target"), {150, 0});
        Seconds(1.1);
    }
    std::string Score() { return Obj("scoreText")->GetComponent<engine::Text>()->text(); }
};

TEST_F(Level83Test, Level83IsWonByMovingTheBushAndFindingBothHiddenTargets) {
    Start();
    test::Tap(Obj("powerman"));  // the bush still stands: nothing
    // Longer than the 1.1 s after which the real shot has its score below, so a tap wrongly
    // accepted would show by now.
    Seconds(1.2);
    EXPECT_FALSE(level_->isDone());
    test::DragBy(Obj("bush"), {380, 0});
    EXPECT_TRUE(level_->isBushDragged());
    for (int swipe = 0; swipe < 3; ++swipe) SwipeTarget();  // the third reveals nothing new
    EXPECT_EQ(level_->cnt(), 3);
    EXPECT_TRUE(Shown("otherTarget0") && Shown("otherTarget1"));

    test::Tap(Obj("powerman"));
    EXPECT_TRUE(Shown("spellball0") && Shown("spellball1") && Shown("spellball2"));
    Seconds(1.1);
    EXPECT_EQ(Score(), "3/3");
    EXPECT_TRUE(Shown("crack0") && Shown("crack1") && Shown("crack2"));
    test::Tap(Obj("powerman"));  // he shoots once
    // An accepted tap shows this ball at once, so its absence means the second tap was ignored.
    EXPECT_FALSE(Shown("spellball0"));
    EXPECT_TRUE(WinScreenWithin(4));
}

// One swipe then the shot: one ball, "1/3", lost. A drag that leaves the bush in place counts.
TEST_F(Level83Test, Level83IsLostWithOneSwipe) {
    Start();
    engine::PointerHandle finger = test::Press(Obj("bush"));
    test::Release(finger);
    EXPECT_TRUE(level_->isBushDragged());
    SwipeTarget();
    test::Tap(Obj("powerman"));
    EXPECT_TRUE(Shown("spellball0"));
    EXPECT_FALSE(Shown("spellball1"));
    Seconds(1.1);
    EXPECT_EQ(Score(), "1/3");
    EXPECT_TRUE(Shown("crack0"));
    EXPECT_FALSE(Shown("crack1"));
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
