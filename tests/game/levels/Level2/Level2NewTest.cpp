/*
 * Plays Level2_new with pointer gestures, then reads the level's flags and the visible objects to
 * judge the outcome. One test wins by two drags whose order matters, one loses in the middle of a
 * held drag, and one lets the skip play the level. Effects that take time are polled with a limit
 * in seconds, while immediate ones are read straight after the gesture.
 */
#include "engine/core/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/levels/Level2/Level2_new.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level2NewTest : public test::LevelPlayTest {
protected:
    engine::Vector2 ScreenOf(const std::string& name) { return test::ScreenPointOf(Obj(name)); }
};

TEST_F(Level2NewTest, IsWonByDraggingLioraIntoTheBarrelAndTheBarrelOntoTheTrolleyThug) {
    auto* level = Open<Level2_new>("Level2_new");
    Frames(2);
    // The barrel cannot be moved while Liora is still outside.
    engine::Vector2 barrelAt = ScreenOf("barrel");
    test::DragTo(Obj("barrel"), Obj("thug1"));
    EXPECT_EQ(ScreenOf("barrel"), barrelAt);
    EXPECT_FALSE(level->isBarrelOnTrolley());

    test::DragTo(Obj("liora"), Obj("barrel/opening"));
    EXPECT_TRUE(level->isLioraJumping());
    // The drop only starts the jump, so the barrel's drag waits for the flag that marks its end.
    EXPECT_TRUE(Until([&] { return level->isLioraJumped(); }, 2));
    EXPECT_FALSE(Shown("liora"));
    EXPECT_TRUE(Shown("barrel/barrelLid"));

    test::DragTo(Obj("barrel"), Obj("thug1"));
    EXPECT_TRUE(level->isBarrelOnTrolley());
    EXPECT_FALSE(Shown("thug1"));
    EXPECT_TRUE(Shown("carrierThug"));
    EXPECT_TRUE(Until([&] { return Shown("doorOpened"); }, 3));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

TEST_F(Level2NewTest, IsLostByDraggingLioraPastTheGuardsLineAndTheLoseScreenFollows) {
    auto* level = Open<Level2_new>("Level2_new");
    Frames(2);
    // Over the barrel, then out into the open.
    auto hand = test::Press(Obj("liora"));
    test::MoveTo(hand, engine::Vector2(120, 1500));
    Frames(2);
    test::MoveTo(hand, engine::Vector2(700, 1500));
    Frames(3);
    EXPECT_TRUE(level->HasLost() || level->IsEnding());
    // Liora was carried across the barrel but not released there, and only a release counts as the
    // drop that starts a jump.
    EXPECT_FALSE(level->isLioraJumping());
    EXPECT_TRUE(Shown("shootingGuy"));
    EXPECT_FALSE(Shown("standingGuy"));
    // The finger moves on and lets go after the outcome is settled; neither may keep the lose
    // screen from coming.
    test::MoveTo(hand, engine::Vector2(900, 1500));
    test::Release(hand);
    Frames(3);
    EXPECT_TRUE(ScreenWithin("NextLevelLose", 8));
}

TEST_F(Level2NewTest, IsWonByTheSkipAndHelpAfterwardsAnswersFalse) {
    auto* level = Open<Level2_new>("Level2_new");
    Frames(2);
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->isLioraJumped(); }, 4));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(Until([&] { return level->isBarrelOnTrolley(); }, 4));
    engine::Task<bool> again = level->GetHelp();
    Frames(1);
    // With both steps played, help has nothing to wait for and must complete within one frame.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
