#include "game/levels/Level4/Level4.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level4Test : public test::LevelPlayTest {
protected:
    Level4* Start() {
        level_ = Open<Level4>("Level4");
        return level_;
    }
    // Items move into the bar's slots, so they are reached through the level's fields.
    engine::GameObject* Item(const std::string& name) {
        if (name == "slingItem") return level_->slingDraggable->gameObject();
        if (name == "stoneItem") return level_->stoneDraggable->gameObject();
        if (name == "loadedSlingItem") return level_->slingDraggable2->gameObject();
        return level_->scissorsDraggable->gameObject();
    }
    static bool InBar(const engine::GameObject* item) {
        return item->activeInHierarchy() && item->transform()->parent()->gameObject()->name().rfind("Slot", 0) == 0;
    }
    bool Help(Level4* level, double seconds = 20) {
        engine::Task<bool> task = level->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level4* level_ = nullptr;
};

TEST_F(Level4Test, Level4IsWonByShootingTheLampAndCuttingTheCable) {
    auto* level = Start();
    test::Tap(Obj("bg/sling"));  // before the opening has ended: nothing
    EXPECT_FALSE(level->isSlingTaken());
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 20));

    test::Tap(Obj("bg/sling"));
    test::Tap(Obj("bg/stone"));
    EXPECT_TRUE(InBar(Item("slingItem")));
    EXPECT_TRUE(InBar(Item("stoneItem")));
    EXPECT_FALSE(Shown("bg/sling"));
    test::DragTo(Item("stoneItem"), Item("slingItem"));
    EXPECT_TRUE(level->isSlingMerged());
    EXPECT_TRUE(InBar(Item("loadedSlingItem")));
    EXPECT_TRUE(Shown("bg/fingerSapan"));

    // Anywhere but the shooting spot does nothing.
    test::DragTo(Item("loadedSlingItem"), engine::Vector2(1000, 330));
    EXPECT_FALSE(level->isSlingShot());
    test::DragTo(Item("loadedSlingItem"), Obj("bg/slingTrig"));
    EXPECT_TRUE(level->isSlingShot());
    EXPECT_FALSE(Shown("bg/fingerSapan"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 8));
    EXPECT_FALSE(Shown("bg/lamp"));
    EXPECT_TRUE(Shown("bg/guyTarget"));
    EXPECT_TRUE(InBar(Item("slingItem")));

    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->isOnRight());
    Seconds(1.1);
    EXPECT_EQ(Obj("bg")->rectTransform()->anchoredPosition(), Obj("bgPos2")->rectTransform()->anchoredPosition());
    test::Tap(Obj("bg/scissors"));
    EXPECT_TRUE(InBar(Item("scissorsItem")));
    test::DragTo(Item("scissorsItem"), engine::Vector2(900, 1500));
    EXPECT_FALSE(level->isCableCut());
    test::DragTo(Item("scissorsItem"), Obj("bg/cableTrig"));
    EXPECT_TRUE(level->isCableCut());
    EXPECT_TRUE(Shown("bg/cable2"));
    EXPECT_TRUE(Until([&] { return level->isScissorsUsed(); }, 10));
    EXPECT_TRUE(Shown("bg/guyFallen"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Level4Test, Level4IsWonByTheSkip) {
    auto* level = Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->isSlingShot(); }, 15));
    EXPECT_TRUE(WinScreenWithin(60));
    EXPECT_FALSE(SkipForcedTheWin());
}

// The start sequence waits for the sling, then the stone, with a finger on each: a help step
// that takes the thing must hide that finger and let the sequence go on to the next one.
TEST_F(Level4Test, Level4sHelpStepsEndTheWaitsOfTheStartSequenceAndWinAtTheSixthCall) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 20));
    ASSERT_TRUE(Until([&] { return Shown("bg/fingerSling"); }, 4));
    EXPECT_TRUE(Help(level));
    Frames(2);
    EXPECT_FALSE(Shown("bg/fingerSling"));
    EXPECT_TRUE(Shown("bg/fingerStone"));
    EXPECT_TRUE(Help(level));
    Frames(2);
    EXPECT_FALSE(Shown("bg/fingerStone"));
    ASSERT_TRUE(Until([&] { return Shown("fingerCombine"); }, 4));
    EXPECT_TRUE(Help(level));  // merged in the bar
    EXPECT_FALSE(Shown("fingerCombine"));
    EXPECT_TRUE(Shown("bg/fingerSapan"));
    EXPECT_TRUE(InBar(Item("loadedSlingItem")));

    EXPECT_TRUE(Help(level));  // the shot, to the arrow
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_TRUE(Help(level));  // pans, then takes the scissors
    EXPECT_TRUE(level->isOnRight());
    EXPECT_TRUE(InBar(Item("scissorsItem")));
    EXPECT_TRUE(Help(level));  // the cut, to the win
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help(level));
    // The cut help counts as a cut: the pan's last finger never comes.
    Seconds(7);
    EXPECT_FALSE(Shown("bg/fingerScissorsCut"));
}

TEST_F(Level4Test, Level4sSecondMergeAfterAPickUpReloadsWithoutTheFinger) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 20));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Help(level));  // taken, taken, merged, shot
    EXPECT_FALSE(Shown("bg/fingerSapan"));
    test::Tap(Obj("arrowRight"));
    Seconds(1.1);
    test::Tap(Obj("bg/fall1"));
    EXPECT_FALSE(Obj("bg/fall2")->GetComponent<ButtonExtended>()->interactable);
    EXPECT_TRUE(InBar(Item("stoneItem")));
    test::DragTo(Item("stoneItem"), Item("slingItem"));
    EXPECT_TRUE(InBar(Item("loadedSlingItem")));
    EXPECT_FALSE(Shown("bg/fingerSapan"));
}

}  // namespace
