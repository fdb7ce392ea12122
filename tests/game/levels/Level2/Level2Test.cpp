/*
 * Plays Level2 as a chain in which each step opens the next: the key is tapped, dragged from the
 * inventory to the safe, the bust is taken out, the page is turned and the bust is dropped on the
 * shelf. The first test makes every gesture itself and checks a flag after each step; the second
 * lets the skip play the chain and watches the flags turn true in that order.
 */
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/levels/Level2/Level2.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Needs no helpers of its own; it only groups the tests under their own name.
class Level2Test : public test::LevelPlayTest {};

TEST_F(Level2Test, IsWonByTakingTheKeyOpeningTheSafeAndPuttingTheBustOnTheShelf) {
    auto* level = Open<Level2>("Level2");
    int index = DataManager::currentLevel();
    Frames(2);
    // The key cannot be taken while Liora is still speaking.
    test::Tap(Obj("bg/key"));
    EXPECT_FALSE(level->isKeyTakenFlag());
    ASSERT_TRUE(Until([&] { return level->isTextMainOverFlag(); }, 10));
    EXPECT_TRUE(Shown("fingerKey"));

    test::Tap(Obj("bg/key"));
    ASSERT_TRUE(level->isKeyTakenFlag());
    EXPECT_FALSE(Shown("bg/key"));
    ASSERT_TRUE(Shown("Inventory/Slot1/keyItem"));
    // Dropped anywhere but the safe, the key changes nothing.
    test::DragTo(Obj("Inventory/Slot1/keyItem"), engine::Vector2(900, 400));
    EXPECT_FALSE(level->isKeyDraggedFlag());
    test::DragTo(Obj("Inventory/Slot1/keyItem"), Obj("bg/safe"));
    ASSERT_TRUE(level->isKeyDraggedFlag());
    EXPECT_TRUE(Shown("bg/safe2"));
    EXPECT_FALSE(Shown("Inventory/keyItem"));

    test::Tap(Obj("bg/safe2/bust"));
    ASSERT_TRUE(level->isBustTakenFlag());
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
    // The arrow is already shown here, but the tap is held back a little longer, and the drag
    // after it waits again once the page flag is set.
    Seconds(1.1);
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(level->isRightPageFlag());
    Seconds(1.2);

    // The bust sits in Slot1, the slot the key occupied before it was used on the safe.
    test::DragTo(Obj("Inventory/Slot1/bustItem"), Obj("bg/shelf/bust2"));
    ASSERT_TRUE(level->isBustDraggedFlag());
    EXPECT_TRUE(Obj("bg/shelf/bust2")->GetComponent<engine::Image>()->enabled());
    // The second drop of the step's help would find nothing more to do.
    engine::Task<bool> help = level->GetHelp();
    Frames(1);
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    // Help answering false must not hold up the ending that the drop set off.
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 6));
    EXPECT_TRUE(DataManager::playerData().completedLevels.Contains(index));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Level2Test, IsWonByTheSkipPlayingItsSixSteps) {
    auto* level = Open<Level2>("Level2");
    Skip();  // during the intro: the first step waits for it
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    // These limits are per stage: 15 s span the intro and both key steps, 12 s the taking of the
    // bust and the page turn, 6 s the last drag.
    EXPECT_TRUE(Until([&] { return level->isKeyDraggedFlag(); }, 15));
    EXPECT_TRUE(Until([&] { return level->isRightPageFlag(); }, 12));
    EXPECT_TRUE(Until([&] { return level->isBustDraggedFlag(); }, 6));
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
