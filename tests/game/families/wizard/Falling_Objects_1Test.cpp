/*
 * Plays the puzzle through its three waves and checks both sides of the finish: the level is still
 * running at 13 s, then is won within half a second, once nine items have been counted.
 */
#include "game/families/wizard/Falling_Objects_1.h"

#include "FallingObjectsPlay.h"

using namespace game;

namespace {

using Falling_Objects_1Test = test::FallingObjectsPlayTest;

TEST_F(Falling_Objects_1Test, IsWonByStandingUnderTheGoodItemOfEveryWave) {
    auto* level = StartPuzzle<Falling_Objects_1>("Falling_Objects_1");
    DodgeWaves(level, 3);
    At(13);  // the last wave stops 4.1 s after its drop
    EXPECT_FALSE(Latest("good")[0]->activeSelf());  // caught
    EXPECT_FALSE(level->IsEnding());
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 0.5));
    EXPECT_EQ(level->count, 9);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
