#include "game/levels/Level7/Level7.h"

#include "engine/time/Time.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level7Test : public test::LevelPlayTest {
protected:
    Level7* Start() {
        level_ = Open<Level7>("Level7");
        return level_;
    }
    // Items move between the bar's slots, so they are reached through the level's fields.
    engine::GameObject* Item(const std::string& name) {
        if (name == "hammerItem") return level_->hammerDraggable->gameObject();
        if (name == "stoneItem") return level_->stoneDraggable->gameObject();
        if (name == "slingItem") return level_->slingDraggable->gameObject();
        return level_->sling2Draggable->gameObject();
    }
    static bool InBar(const engine::GameObject* item) {
        return item->activeInHierarchy() && item->transform()->parent()->gameObject()->name().rfind("Slot", 0) == 0;
    }
    engine::Task<bool> HelpTask() { return level_->GetHelp(); }
    bool Help(double seconds = 10) {
        engine::Task<bool> task = HelpTask();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    // Everything up to the loaded sling in the bar, by taps and drags.
    void LoadTheSling() {
        test::Tap(Obj("hammer"));
        test::DragTo(Item("hammerItem"), Obj("trig"));
        Seconds(1.1);  // the stone's jump
        test::Tap(Obj("stone"));
        test::DragTo(Item("stoneItem"), Item("slingItem"));
    }
    Level7* level_ = nullptr;
};

TEST_F(Level7Test, Level7IsWonByBreakingTheRockAndShootingTheLock) {
    auto* level = Start();
    EXPECT_TRUE(InBar(Item("slingItem")));  // there from the start
    test::Tap(Obj("hammer"));
    EXPECT_TRUE(level->hammerTaken());
    EXPECT_FALSE(Shown("hammer"));
    EXPECT_TRUE(InBar(Item("hammerItem")));

    test::DragTo(Item("hammerItem"), engine::Vector2(100, 1400));  // not the rock: nothing
    EXPECT_FALSE(level->hammerUsed());
    test::DragTo(Item("hammerItem"), Obj("trig"));
    EXPECT_TRUE(level->hammerUsed());
    EXPECT_TRUE(Shown("rock2"));
    EXPECT_FALSE(Shown("rock1"));
    Seconds(1.1);
    EXPECT_EQ(Obj("stone")->rectTransform()->anchoredPosition(), Obj("stoneTarget")->rectTransform()->anchoredPosition());
    Seconds(1.1);  // the hammer's slide back into the bar
    EXPECT_TRUE(InBar(Item("hammerItem")));

    test::Tap(Obj("stone"));
    EXPECT_TRUE(level->stoneTaken());
    EXPECT_TRUE(InBar(Item("stoneItem")));
    // The used hammer stays in the bar but breaks nothing more: the stone does not come back.
    test::DragTo(Item("hammerItem"), Obj("trig"));
    EXPECT_FALSE(Shown("stone"));

    test::DragTo(Item("stoneItem"), Item("slingItem"));
    EXPECT_TRUE(level->stoneMerged());
    EXPECT_FALSE(Item("stoneItem")->activeInHierarchy());
    EXPECT_FALSE(Item("slingItem")->activeInHierarchy());
    EXPECT_TRUE(InBar(Item("loadedSlingItem")));

    test::DragTo(Item("loadedSlingItem"), engine::Vector2(900, 400));
    EXPECT_FALSE(level->slingUsed());
    test::DragTo(Item("loadedSlingItem"), Obj("trig2"));
    EXPECT_TRUE(level->slingUsed());
    EXPECT_FALSE(Item("loadedSlingItem")->activeInHierarchy());
    EXPECT_TRUE(Shown("liora2"));
    ASSERT_TRUE(Until([&] { return Shown("lock2"); }, 4));
    EXPECT_FALSE(Shown("stone2"));
    EXPECT_TRUE(Shown("liora2/face2"));
    EXPECT_FALSE(Shown("door2"));
    EXPECT_TRUE(Until([&] { return Shown("door2"); }, 3));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Level7Test, Level7IsWonByTheSkip) {
    auto* level = Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->slingUsed(); }, 15));
    EXPECT_TRUE(WinScreenWithin(20));
    EXPECT_FALSE(SkipForcedTheWin());
}

// Five calls solve it from a fresh scene, the opening still running; the fifth answers only
// once the win is asked for, 5 s later (2 s, the 1 s flight, 2 s).
TEST_F(Level7Test, Level7sFiveHelpStepsSolveItAndTheLastAnswersAtTheWin) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(InBar(Item("hammerItem")));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->hammerUsed());
    EXPECT_TRUE(Shown("stone"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(InBar(Item("stoneItem")));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(InBar(Item("loadedSlingItem")));

    engine::Task<bool> shot = HelpTask();
    const double began = engine::Time::realtimeSinceStartupAsDouble();
    ASSERT_TRUE(Until([&] { return shot.IsCompleted(); }, 8));
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - began, 5.0, 0.1);
    EXPECT_TRUE(shot.Result());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(Shown("door2"));
    EXPECT_FALSE(Help());
}

TEST_F(Level7Test, Level7sHelpDuringThePlayersShotPlaysNothing) {
    auto* level = Start();
    LoadTheSling();
    test::DragTo(Item("loadedSlingItem"), Obj("trig2"));
    ASSERT_TRUE(level->slingUsed());
    engine::Task<bool> help = HelpTask();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(10));
}

}  // namespace
