/*
 * Checks Level2_nonInv, where the bust goes onto a platform that is then stretched up to the shelf
 * by a handle. The platform's height follows the handle, so the tests move the handle and read the
 * height back. They cover the win by hand, the win by the skip and the limits of the handle's
 * travel. The bust has to be placed before the handle is used, and placing it has to wait for the
 * intro text to end.
 */
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/levels/Level2/Level2_nonInv.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level2NonInvTest : public test::LevelPlayTest {
protected:
    float PlatformHeight() { return Obj("strechablePlatformRect")->rectTransform()->sizeDelta().y; }
    float ShelfY() { return Obj("leftShelf")->transform()->position().y; }
};

TEST_F(Level2NonInvTest, IsWonByPlacingTheBustAndRaisingThePlatformToTheShelf) {
    auto* level = Open<Level2_nonInv>("Level2_nonInv");
    // Kept from before the win, so the check on completed levels does not depend on what
    // currentLevel() returns afterwards.
    int index = DataManager::currentLevel();
    Frames(2);
    EXPECT_FALSE(Shown("bustPlatformStrecherRect"));
    // The platform takes its height from the hidden handle from the first frame on.
    EXPECT_NEAR(PlatformHeight(), 210, 1e-3);
    ASSERT_TRUE(Until([&] { return level->isTextMainOverFlag(); }, 10));

    // Dropped elsewhere: nothing settles and the bust stays draggable.
    test::DragTo(Obj("bust"), engine::Vector2(540, 600));
    EXPECT_FALSE(level->isBustDraggedFlag());
    test::DragTo(Obj("bust"), Obj("bustOnPlatform"));
    EXPECT_TRUE(level->isBustDraggedFlag());
    Seconds(0.7);
    EXPECT_FALSE(Shown("bust"));
    // The object serves as the drop target before the bust arrives, so it is its Image being
    // enabled that proves the bust is now drawn there.
    EXPECT_TRUE(Obj("bustOnPlatform")->GetComponent<engine::Image>()->enabled());
    ASSERT_TRUE(Shown("bustPlatformStrecherRect"));

    // Halfway up only stretches the platform.
    test::DragBy(Obj("bustPlatformStrecherRect"), engine::Vector2(0, 200));
    Frames(2);
    EXPECT_FALSE(level->isBustRaisedFlag());
    // The height grows one for one with the handle: 210 + 200 = 410.
    EXPECT_NEAR(PlatformHeight(), 410, 2);
    // Another 300 would bring the height to about 710, past the shelf, so the raise has to trigger
    // during this drag.
    test::DragBy(Obj("bustPlatformStrecherRect"), engine::Vector2(0, 300));
    Frames(2);
    EXPECT_TRUE(level->isBustRaisedFlag());
    EXPECT_TRUE(level->IsOver());
    float frozen = PlatformHeight();
    EXPECT_TRUE(WinScreenWithin(8));
    // The last follow came from below the shelf's height (650), and nothing followed after.
    EXPECT_GT(frozen, 410);
    EXPECT_LT(frozen, 650);
    EXPECT_TRUE(DataManager::playerData().completedLevels.Contains(index));
    ExpectCleanLog();
}

TEST_F(Level2NonInvTest, IsWonByTheSkipPlayingBothSteps) {
    auto* level = Open<Level2_nonInv>("Level2_nonInv");
    Skip();  // during the intro: the first step waits for it
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    // The limit is longer than for the next step because it also has to cover the rest of the
    // intro.
    EXPECT_TRUE(Until([&] { return level->isBustDraggedFlag(); }, 12));
    EXPECT_TRUE(Until([&] { return level->isBustRaisedFlag(); }, 6));
    EXPECT_GE(level->bustPlatformStrecherRect->position().y, ShelfY());
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_F(Level2NonInvTest, HelpOfTheRaisedLevelAnswersFalseAndAHandleBelowTheBaseGivesNoNegativeHeight) {
    auto* level = Open<Level2_nonInv>("Level2_nonInv");
    Frames(2);
    level->bustPlatformStrecherRect->setAnchoredPosition(engine::Vector2(250, -600));
    Frames(2);
    // A handle this far below the base must give a height of exactly 0.
    EXPECT_EQ(PlatformHeight(), 0);
    ASSERT_TRUE(Until([&] { return level->isTextMainOverFlag(); }, 10));
    test::DragTo(Obj("bust"), Obj("bustOnPlatform"));
    ASSERT_TRUE(level->isBustDraggedFlag());
    // Setting the position directly, one unit above the shelf, shows that the raise is recognised
    // from where the handle is, without any drag.
    level->bustPlatformStrecherRect->setPosition(engine::Vector3(790, ShelfY() + 1, 0));
    Frames(2);
    ASSERT_TRUE(level->isBustRaisedFlag());
    engine::Task<bool> help = level->GetHelp();
    Frames(1);
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
}

}  // namespace
