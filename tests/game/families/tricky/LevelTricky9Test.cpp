/*
 * Taps stones row by row to check which ones hold, and puts a block together from its parts for
 * the crossing. The second row answers only after the first is done, so the tests wait out each
 * jump before the next tap.
 */
#include "game/families/tricky/LevelTricky9.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky9Test : public test::LevelPlayTest {
protected:
    LevelTricky9* Start() { return Open<LevelTricky9>("LevelTricky9"); }
    void Stone(int i) { test::Tap(Obj("stone" + std::to_string(i))); }
};

// The block may be put together first; Liora then crosses right after the second landing.
TEST_F(LevelTricky9Test, IsWonByTheHoldingStonesAndTheAssembledBlock) {
    auto* level = Start();
    test::DragTo(Obj("part1"), Obj("part0"));
    // One part on part0 is not enough; the block is whole only with part2 as well.
    EXPECT_FALSE(level->isPartsCombined());
    test::DragTo(Obj("part2"), Obj("part0"));
    Frames(1);
    EXPECT_TRUE(level->isPartsCombined());
    EXPECT_TRUE(Shown("lastBlock"));
    EXPECT_FALSE(Shown("part0"));

    Stone(3);  // the second row before the first: ignored
    Stone(1);
    Stone(0);  // a second first-row stone: ignored
    Seconds(3.6);
    EXPECT_TRUE(level->isFirstRowDone());
    Stone(3);
    Seconds(2.6);
    EXPECT_TRUE(level->isSecondRowDone());
    EXPECT_FALSE(level->IsEnding());
    // The block is already whole, so the level goes on to its end without further input.
    Seconds(2.6);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

TEST_F(LevelTricky9Test, IsLostByAStoneThatDoesNotHold) {
    // Each pair is the first and the second stone to tap, with -1 for no second tap. Stones 0 and
    // 2 break in the first row; 4 and 5 break in the second, reached over stone 1, which holds.
    for (auto [first, second] : {std::pair{0, -1}, {2, -1}, {1, 4}, {1, 5}}) {
        auto* level = Start();
        Stone(first);
        Seconds(3.6);
        if (second >= 0) {
            Stone(second);
            Seconds(2.6);
        }
        // The last stone tapped is the one that breaks: {1, 4} gives 4 and {0, -1} gives 0.
        int broken = second >= 0 ? second : first;
        EXPECT_TRUE(level->IsEnding()) << broken;
        EXPECT_TRUE(Shown("stone" + std::to_string(broken) + "/parts"));
        EXPECT_FALSE(Shown("stone" + std::to_string(broken) + "/crack"));
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

}  // namespace
