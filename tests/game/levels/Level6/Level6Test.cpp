#include "game/levels/Level6/Level6.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level6Test : public test::LevelPlayTest {
protected:
    Level6* Start() {
        level_ = Open<Level6>("Level6");
        return level_;
    }
    // The item moves into a slot of the bar, so it is reached through the level's field.
    engine::GameObject* HandleItem() { return level_->handleDraggable->gameObject(); }
    static bool InBar(const engine::GameObject* item) {
        return item->activeInHierarchy() && item->transform()->parent()->gameObject()->name().rfind("Slot", 0) == 0;
    }
    void TapTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) test::Tap(Obj(path));
    }
    // The lamp shows the same bulb dimmed or lit: its state is which of the two looks it wears.
    bool Lit() const { return level_->light->sprite == level_->lightOn; }
    engine::Vector2 BgAt() const { return level_->bg->anchoredPosition(); }
    bool Help(double seconds = 15) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level6* level_ = nullptr;
};

TEST_F(Level6Test, Level6IsWonBySettingThePanelsAndPluggingTheHandleIn) {
    auto* level = Start();
    // Nothing answers before the opening bubble has ended.
    test::Tap(Obj("arrowRight"));
    test::Tap(Obj("bg/btn1"));
    EXPECT_FALSE(level->isOnRight());
    EXPECT_EQ(level->img1Ind, 0);
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));

    TapTimes("bg/btn1", 3);  // round the three pictures
    EXPECT_EQ(level->img1Ind, 0);
    EXPECT_EQ(level->img1->sprite.name, "apple");
    TapTimes("bg/btn1", 2);
    EXPECT_EQ(level->img1->sprite.name, "fish");

    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->isOnRight());
    EXPECT_FALSE(Shown("arrowRight"));
    Seconds(1.1);
    EXPECT_EQ(BgAt(), level->bgPos2->anchoredPosition());
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_TRUE(Shown("text2"));

    TapTimes("bg/btn2", 2);  // 2 -> 0 -> 1: lit, but the handle is missing
    EXPECT_TRUE(Lit());
    test::Tap(Obj("bg/btn2"));
    EXPECT_FALSE(Lit());
    TapTimes("bg/btn2", 2);
    EXPECT_TRUE(Lit());
    Seconds(1);
    EXPECT_FALSE(level->IsOver());

    test::Tap(Obj("bg/handle"));
    EXPECT_FALSE(Shown("bg/handle"));
    ASSERT_TRUE(InBar(HandleItem()));
    test::DragTo(HandleItem(), engine::Vector2(900, 330));
    EXPECT_FALSE(level->isPlugged());
    test::DragTo(HandleItem(), Obj("handleSnapped"));
    EXPECT_TRUE(level->isPlugged());
    EXPECT_FALSE(HandleItem()->activeInHierarchy());
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_FLOAT_EQ(Obj("handleSnapped")->transform()->localScale().y, -1);

    // After the end the panels and the arrows answer no more.
    test::Tap(Obj("bg/btn2"));
    EXPECT_EQ(level->img2Ind, 1);
    EXPECT_TRUE(Lit());
    ASSERT_TRUE(Until([&] { return Shown("door2"); }, 2));
    EXPECT_FALSE(Shown("door1"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

TEST_F(Level6Test, Level6IsWonByTheSkip) {
    Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(WinScreenWithin(40));
    EXPECT_FALSE(SkipForcedTheWin());
}

// After a pan right and back the help does not pan again; it takes the handle from the left
// half, plugs it in, then sets panel 1 and panel 2, one step per call.
TEST_F(Level6Test, Level6sHelpPlaysOneStepPerCallOnEitherHalfAndAnswersFalseOnceSolved) {
    auto* level = Start();
    const engine::Vector2 start = BgAt();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    test::Tap(Obj("arrowRight"));
    Seconds(1.1);
    test::Tap(Obj("arrowLeft"));
    EXPECT_FALSE(Shown("text2"));
    Seconds(1.1);
    EXPECT_EQ(BgAt(), start);
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_FALSE(level->isFirstRight());
    TapTimes("bg/btn1", 2);  // panel 1 already right: that step is left out

    EXPECT_TRUE(Help());
    EXPECT_EQ(BgAt(), start);
    EXPECT_TRUE(InBar(HandleItem()));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isPlugged());
    EXPECT_FALSE(HandleItem()->activeInHierarchy());
    EXPECT_FALSE(level->IsOver());
    EXPECT_TRUE(Help());
    EXPECT_EQ(level->img2Ind, 1);
    EXPECT_EQ(level->img2->sprite.name, "tree");
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Help());
    // The arrow pressed during the end pans nothing.
    test::Tap(Obj("arrowRight"));
    Seconds(1.1);
    EXPECT_EQ(BgAt(), start);
    EXPECT_TRUE(WinScreenWithin(5));
}

// The first help call pans to the right half (with its one-time bubble) and takes the handle.
TEST_F(Level6Test, Level6sFirstHelpPansRightOnceAndTakesTheHandle) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight());
    EXPECT_FALSE(level->isFirstRight());
    EXPECT_EQ(BgAt(), level->bgPos2->anchoredPosition());
    EXPECT_FALSE(Shown("text2"));
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_TRUE(InBar(HandleItem()));
    EXPECT_FALSE(Shown("bg/handle"));
}

}  // namespace
