#include "engine/audio/AudioLog.h"
#include "game/levels/Level201/Level201.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level201Test : public test::OneLevelTest<Level201> {
protected:
    Level201Test() : OneLevelTest("Level201") {}
    int SlotOf(Level201* level, const std::string& item) { return level->poses.at(Obj(item)); }
};

// Three taps drop the branch (a fourth neither shakes nor sounds); the branch dragged into the
// frame mends the door, which rises.
TEST_F(Level201Test, Level201IsWonByShakingDownTheBranchIntoTheFrame) {
    auto* level = Start();
    for (int i = 0; i < 4; ++i) test::Tap(Obj("tree"));
    EXPECT_EQ(level->cnt, 3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("tree_shake"), 3);
    ASSERT_TRUE(Until([&] { return Shown("branchDown"); }, 1.5));
    EXPECT_FALSE(Shown("branch"));
    const float doorY = Obj("door")->transform()->position().y;
    DropOn(Obj("branchDown"), Obj("door/frame"));
    EXPECT_TRUE(Shown("door/branchDoor"));
    EXPECT_FALSE(Shown("branchDown"));
    ASSERT_TRUE(Until([&] { return Obj("door")->transform()->position().y > doorY + 790; }, 2));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Item A dragged across B and then C: B moves into A's slot, C into B's, and A, released,
// glides into C's. Nothing of it ends the level.
TEST_F(Level201Test, Level201ADraggedItemSwapsSlotsWithEachItemItCrosses) {
    auto* level = Start();
    const engine::Vector2 startC = test::ScreenPointOf(Obj("itemC"));
    auto pointer = test::Press(Obj("itemA"));
    const engine::Vector2 from = test::ScreenPointOf(Obj("itemA"));
    for (int k = 1; k <= 20; ++k) test::MoveTo(pointer, from + (startC - from) * (k / 20.0f));
    Frames(5);
    test::Release(pointer);
    Seconds(0.8);
    EXPECT_EQ(SlotOf(level, "itemB"), 0);
    EXPECT_EQ(SlotOf(level, "itemC"), 1);
    EXPECT_EQ(SlotOf(level, "itemA"), 2);
    for (const char* item : {"itemA", "itemB", "itemC"})
        EXPECT_EQ(Obj(item)->rectTransform()->anchoredPosition(), level->positions[SlotOf(level, item)]) << item;
    EXPECT_FALSE(level->IsEnding());
}

// The help after two taps of the player still shakes three times and drops the branch itself,
// leaving the tap count as the player left it.
TEST_F(Level201Test, Level201HelpAfterTwoTapsDropsTheBranchItself) {
    auto* level = Start();
    test::Tap(Obj("tree"));
    test::Tap(Obj("tree"));
    Seconds(0.6);
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 6));
    EXPECT_EQ(level->cnt, 2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("tree_shake"), 5);
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
