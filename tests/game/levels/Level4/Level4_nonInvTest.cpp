/*
 * Covers the stages of this level: merging stone and sling, shooting the lamp down, then hitting
 * the man with a second stone. One test drags through all of them, one lets the skip play them
 * from the opening, one has a single help call do so, and one stops after the lamp to watch the
 * man. Manual play must wait for the opening to end before merging and for the lamp to be down
 * before the second shot.
 */
#include "game/levels/Level4/Level4_nonInv.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level4_nonInvTest : public test::LevelPlayTest {
protected:
    Level4_nonInv* Start() { return Open<Level4_nonInv>("Level4_nonInv"); }
    // Taken from the level's field, not looked up by name.
    engine::GameObject* ShotStone(Level4_nonInv* level) { return level->stone2->gameObject(); }
};

TEST_F(Level4_nonInvTest, Level4_nonInvIsWonByShootingTheLampAndThenTheMan) {
    auto* level = Start();
    // During the opening the stone can be dragged, but the sling does not take it yet.
    test::DragTo(Obj("stone"), Obj("sling"));
    EXPECT_FALSE(level->isSlinger1Merged());
    EXPECT_EQ(Obj("stone")->transform()->parent(), Find("Canvas")->transform());  // back from the drag layer
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 15));
    // Left on the sling it has to leave and enter again.
    test::DragTo(Obj("stone"), engine::Vector2(540, 700));
    test::DragTo(Obj("stone"), Obj("sling"));
    EXPECT_TRUE(level->isSlinger1Merged());
    // The loaded sling replaces the plain one a little after the merge flag is set, so the flag
    // alone does not mean it can be dragged.
    Seconds(0.7);
    ASSERT_TRUE(Shown("stonedSlinger"));
    EXPECT_FALSE(Shown("sling"));

    // The shot stone does nothing before the lamp is down.
    test::DragTo(Obj("stonedSlinger"), Obj("liora"));
    // The drop counts and hides the target at once, while the lamp comes down later; hence a
    // separate flag and a wait of up to 6 s.
    EXPECT_TRUE(level->isSlingerInLiora());
    EXPECT_FALSE(Shown("liora"));
    ASSERT_TRUE(Until([&] { return level->isLampDown(); }, 6));
    EXPECT_FALSE(Shown("lamp"));
    EXPECT_TRUE(Shown("slingOnHand"));
    EXPECT_TRUE(Shown("guy/guySitting2"));

    test::DragTo(ShotStone(level), Obj("liora"));
    EXPECT_TRUE(level->isStone2InLiora());
    EXPECT_TRUE(Until([&] { return level->IsOver(); }, 3));
    EXPECT_TRUE(Shown("guyFallen"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level4_nonInvTest, Level4_nonInvIsWonByTheSkipEvenFromTheOpening) {
    auto* level = Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->isSlinger1Merged(); }, 15));
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_F(Level4_nonInvTest, Level4_nonInvsHelpPlaysEverythingInOneCallThenAnswersFalse) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 15));
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 15));
    EXPECT_TRUE(help.Result());
    EXPECT_TRUE(level->isStone2InLiora());
    EXPECT_TRUE(level->IsEnding());
    engine::Task<bool> again = level->GetHelp();
    // Two frames are enough for the refused call, since it has nothing left to play.
    Frames(2);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
}

TEST_F(Level4_nonInvTest, Level4_nonInvsManKeepsTurningInPanicOnceTheLampIsDown) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 15));
    test::DragTo(Obj("stone"), Obj("sling"));
    Seconds(0.7);
    test::DragTo(Obj("stonedSlinger"), Obj("liora"));
    ASSERT_TRUE(Until([&] { return level->isLampDown(); }, 6));
    Seconds(0.4);
    // A scale of -1 on x mirrors the man, which is how one turn is seen; an even number of turns
    // would read 1 again.
    EXPECT_FLOAT_EQ(Obj("guy")->transform()->localScale().x, -1);  // turned once, then a pause
    // The box only moves.
    test::DragTo(Obj("box"), engine::Vector2(300, 400));
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
