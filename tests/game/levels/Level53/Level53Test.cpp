#include "engine/tween/Tweens.h"
#include "game/levels/Level53/Level53.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level53Test : public test::OneLevelTest<Level53> {
protected:
    Level53Test() : OneLevelTest("Level53") {}
    bool Up(int k) { return Shown("switch" + std::to_string(k) + "/switch" + std::to_string(k) + "Up"); }
    void Flip(int k) { test::Tap(Obj("switch" + std::to_string(k))); }
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 5));
        return task.IsCompleted() && task.Result();
    }
};

// Book into the bar, a drop beside the shelf (nothing), onto the shelf (it slides in and the
// shelf moves); a switch pressed twice is back where it was; switch 1 up and 2 down win.
TEST_F(Level53Test, Level53IsWonByPlacingTheBookAndSettingTheSwitches) {
    auto* level = Start();
    test::Tap(Obj("book"));
    EXPECT_FALSE(Shown("book"));
    engine::GameObject* bookItem = level->bookD->gameObject();
    ASSERT_TRUE(bookItem->activeInHierarchy());
    test::DragTo(bookItem, Obj("Floor"));
    Seconds(1);
    EXPECT_FALSE(Shown("shelf/bookAnim"));
    const auto shelfAt = level->shelf->anchoredPosition();
    test::DragTo(bookItem, Obj("shelf/trig"));
    EXPECT_FALSE(bookItem->activeSelf());
    EXPECT_TRUE(Shown("shelf/bookAnim"));
    Seconds(3.6);
    EXPECT_EQ(level->shelf->anchoredPosition(), level->shelfTarget->anchoredPosition());
    EXPECT_NE(level->shelf->anchoredPosition(), shelfAt);

    Flip(3);
    EXPECT_TRUE(Up(3));
    Flip(3);
    EXPECT_FALSE(Up(3));
    Flip(1);
    EXPECT_FALSE(level->over);
    Flip(2);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("hole"));
    EXPECT_FALSE(level->switch1->interactable);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The switches alone win, before the book is placed.
TEST_F(Level53Test, Level53TheSwitchesWinWithoutTheBook) {
    auto* level = Start();
    Flip(1);
    Flip(2);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("book"));
    EXPECT_TRUE(WinScreenWithin(4));
}

// Three steps: the book to the bar, onto the shelf, the switches (whatever the player left);
// then false.
TEST_F(Level53Test, Level53sHelpPlaysThreeStepsThenAnswersFalse) {
    auto* level = Start();
    Flip(3);  // up: the help's last step sets it down again
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->bookD->gameObject()->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Shown("shelf/bookAnim"));
    EXPECT_FALSE(level->bookD->gameObject()->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Up(1));
    EXPECT_FALSE(Up(2));
    EXPECT_FALSE(Up(3));
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
