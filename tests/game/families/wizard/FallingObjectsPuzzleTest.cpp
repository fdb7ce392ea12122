#include "FallingObjectsPlay.h"

using namespace game;

namespace {

class FallingObjectsPuzzleTest : public test::FallingObjectsPlayTest, public testing::WithParamInterface<const char*> {};

// A bad item ends the puzzle: everything stops where it is and the level starts again.
TEST_P(FallingObjectsPuzzleTest, TouchingABadItemLosesAndTheLevelStartsAgain) {
    auto* level = StartPuzzle(GetParam());
    At(4);
    engine::GameObject* bad = Latest("bad")[0];
    engine::GameObject* other = Latest("bad")[1];
    MoveUnder(bad);
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    EXPECT_TRUE(level->HasLost());
    EXPECT_FALSE(bad->activeSelf());
    float stoppedAt = Y(other);
    Frames(10);
    EXPECT_EQ(Y(other), stoppedAt);
    EXPECT_EQ(level->count, 0);
    EXPECT_TRUE(RestartsWithoutTheLoseScreen(GetParam(), 5));
}

// The skip opens the win screen at once, while items fall.
TEST_P(FallingObjectsPuzzleTest, IsWonByTheSkipWhileItemsFall) {
    StartPuzzle(GetParam());
    Seconds(3.5);
    Skip();
    EXPECT_TRUE(WinScreenWithin(0.5));
    EXPECT_FALSE(SkipForcedTheWin());
}

INSTANTIATE_TEST_SUITE_P(Scenes, FallingObjectsPuzzleTest,
                         testing::Values("Falling_Objects_1", "Falling_Objects_2", "Falling_Objects_3"));

}  // namespace
