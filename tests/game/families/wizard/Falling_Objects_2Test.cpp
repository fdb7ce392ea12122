#include "game/families/wizard/Falling_Objects_2.h"

#include "FallingObjectsPlay.h"

using namespace game;

namespace {

using Falling_Objects_2Test = test::FallingObjectsPlayTest;

// The good item falls unseen and untouchable: the column it leaves free is the safe one.
TEST_F(Falling_Objects_2Test, IsWonByStandingInTheColumnWithoutABadItem) {
    auto* level = StartPuzzle<Falling_Objects_2>("Falling_Objects_2");
    At(3.1);
    ASSERT_EQ(Latest("good").size(), 1u);
    engine::GameObject* hidden = Latest("good")[0];
    EXPECT_FALSE(hidden->activeSelf());
    float droppedAt = Y(hidden);
    At(3.5);
    EXPECT_LT(Y(hidden), droppedAt);  // it falls all the same
    DodgeWaves(level, 3);
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 5));
    EXPECT_EQ(level->count, 9);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
