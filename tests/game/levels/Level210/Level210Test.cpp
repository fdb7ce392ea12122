#include "game/levels/Level210/Level210.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level210Test : public test::OneLevelTest<Level210> {
protected:
    Level210Test() : OneLevelTest("Level210") {}
    void TurnUp(int times) { Swipes("upArea", {250, 0}, times); }
    void TurnDown(int times) { Swipes("downArea", {250, 0}, times); }
    void Swap() { Swipes("upArea", {0, -250}, 1); }
    void Swipes(const char* area, engine::Vector2 delta, int times) {
        for (int i = 0; i < times; ++i) {
            test::Swipe(Obj(area), delta);
            Seconds(0.7);
        }
    }
};

// Two turns of the upper row, three of the lower, a swap; two and one turns, a swap: the upper
// row is all red, the slimes laugh and walk off, and the level is won.
TEST_F(Level210Test, Level210IsWonBySortingTheUpperRowRed) {
    auto* level = Start();
    TurnUp(2);
    EXPECT_EQ(level->upReplaceIndex, 3);
    TurnDown(3);
    EXPECT_EQ(level->downReplaceIndex, 2);
    Swap();
    EXPECT_FALSE(level->over);
    TurnUp(2);
    TurnDown(1);
    Swap();
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("up1Red/laugh") || Shown("down1Red/laugh"));
    TurnUp(1);
    EXPECT_EQ(level->upReplaceIndex, 1) << "no turn after the win";
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// A swipe on a row while it turns, or a swap while a row turns, does nothing.
TEST_F(Level210Test, Level210IgnoresSwipesWhileARowTurns) {
    auto* level = Start();
    test::Swipe(Obj("upArea"), {250, 0});
    test::Swipe(Obj("upArea"), {250, 0});
    test::Swipe(Obj("upArea"), {0, -250});
    EXPECT_EQ(level->upReplaceIndex, 4);
    EXPECT_FALSE(level->replacing);
    test::Swipe(Obj("downArea"), {250, 0});
    EXPECT_EQ(level->downReplaceIndex, 4) << "the other row turns meanwhile";
}

// The player's own moves make the help's first swap win; its later turns are blocked, and it
// still ends and answers instead of turning for ever, so the skip wins by the level's help.
TEST_F(Level210Test, Level210SkipEndsWhenItsFirstSwapAlreadyWins) {
    auto* level = Start();
    TurnUp(4);
    TurnDown(4);
    Swap();
    ASSERT_FALSE(level->over);
    Skip();
    ASSERT_TRUE(Until([&] { return level->over; }, 20));
    EXPECT_EQ(level->upReplaceIndex, 3) << "won by the help's first swap";
    EXPECT_TRUE(WinScreenWithin(30));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
