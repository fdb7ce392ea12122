/*
 * Tests a level of three screens in a row, where a handle and a head from the middle one are
 * merged into a shovel that digs on the right one. The first test walks it by hand, the second
 * lets the help finish from the left screen after both parts are taken, and the third leaves
 * everything to the help. curPos counts the screens from 0, the scene's x is -1000 times that, and
 * firstMid stays true until the view has stopped in the middle.
 */
#include "game/levels/Level43/Level43.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level43Test : public test::LevelPlayTest {
protected:
    Level43* Start() {
        level_ = Open<Level43>("Level43");
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 5));
        return level_;
    }
    // Looks up the draggable items through the level's fields; any other name gives null, which
    // the callers do not check.
    engine::GameObject* Copy(const std::string& name) {
        if (name == "woodD") return level_->woodD->gameObject();
        if (name == "headD") return level_->headD->gameObject();
        if (name == "shovelD") return level_->shovelD->gameObject();
        return nullptr;
    }
    float SceneX() { return Obj("scene")->rectTransform()->anchoredPosition().x; }
    bool Help(double seconds = 8) { return HelpAnswers(*level_, seconds); }
    Level43* level_ = nullptr;
};

TEST_F(Level43Test, Level43IsWonByDiggingWithTheMergedShovel) {
    auto* level = Start();
    EXPECT_FALSE(Shown("arrowLeft"));  // at the left end
    test::Tap(Obj("arrowRight"));
    // Both arrows stay hidden during the move, so a second tap cannot start another one. The left
    // arrow coming back marks the end, and the first stop in the middle is allowed up to 8 s.
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 8));
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_EQ(level->curPos, 1);
    EXPECT_FALSE(level->firstMid);
    test::Tap(Obj("scene/wood"));
    test::Tap(Obj("scene/head"));
    ASSERT_TRUE(Copy("headD")->activeInHierarchy());
    test::DragTo(Copy("headD"), Copy("woodD"));
    Frames(2);
    ASSERT_TRUE(Copy("shovelD")->activeInHierarchy());
    EXPECT_FALSE(Copy("woodD")->activeSelf());

    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 3));
    EXPECT_FALSE(Shown("arrowRight"));  // at the right end
    EXPECT_FLOAT_EQ(SceneX(), -2000);
    // A drop away from the digging spot must leave the shovel unused.
    test::DragBy(Copy("shovelD"), {0, 500});
    Seconds(0.5);
    EXPECT_FALSE(Shown("scene/shovelDigging"));
    test::DragTo(Copy("shovelD"), Obj("scene/trig"));
    EXPECT_TRUE(Shown("scene/shovelDigging"));
    EXPECT_FALSE(Shown("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("scene/hole"); }, 4));
    EXPECT_TRUE(level->IsEnding());
    Seconds(2.1);
    // The gem grows to full size over about two seconds after the hole appears; the tolerance
    // absorbs rounding in the last step.
    EXPECT_NEAR(Obj("scene/gem")->transform()->localScale().x, 1, 1e-3);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Handle, head, merge, dig; then false. The help's dig from the left screen goes straight to
// the right one and plays no middle bubble.
TEST_F(Level43Test, Level43sHelpTakesFourCallsAndSkipsTheMiddleBubbleOnItsJump) {
    auto* level = Start();
    // Takes both parts by their press events while the view is still on the left, which taps could
    // not do. The help then has just the merge and the dig left.
    level->wood->onPress.Invoke();
    level->head->onPress.Invoke();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Copy("shovelD")->activeSelf());
    EXPECT_EQ(level->curPos, 0);
    EXPECT_TRUE(Help());
    EXPECT_EQ(level->curPos, 2);
    EXPECT_FLOAT_EQ(SceneX(), -2000);
    // Still true, because the jump from 0 to 2 passed the middle without stopping there.
    EXPECT_TRUE(level->firstMid);
    EXPECT_FALSE(Shown("text2"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(5));
}

TEST_F(Level43Test, Level43sHelpFromTheStartMovesToTheMiddleFirst) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_EQ(level->curPos, 1);
    EXPECT_FALSE(level->firstMid);
    EXPECT_FALSE(Shown("scene/wood"));
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("scene/head"));
    // The third call merges the parts and the fourth digs, which ends the level.
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
}

}  // namespace
