#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level207/Level207.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level207Test : public test::OneLevelTest<Level207> {
protected:
    Level207Test() : OneLevelTest("Level207") {}
    void SwipeLeft() { test::Swipe(Obj("swipeArea"), {-250, 0}); }
    void SwipeUp() { test::Swipe(Obj("swipeArea"), {0, 250}); }
};

// Left twice (against the edge a third time: nothing moves), up once: the slime stands on
// column 2, row 2, and the hammer breaking the crack under it drops it in.
TEST_F(Level207Test, Level207IsWonByMirroredMovesAndTheHammer) {
    auto* level = Start();
    SwipeLeft();
    SwipeLeft();
    SwipeLeft();
    EXPECT_EQ(level->lioraIndexX, 0);
    EXPECT_EQ(level->slimeIndexX, 2);
    SwipeUp();
    EXPECT_EQ(level->slimeIndexY, 2);
    EXPECT_EQ(Obj("slime")->transform()->position().x, Obj("slimeCol2")->transform()->position().x);
    EXPECT_FALSE(level->over) << "the crack is still closed";
    test::DragTo(Obj("hammer"), Obj("crack"));
    EXPECT_FALSE(Obj("hammer")->GetComponent<DraggableItem>()->enabled());
    ASSERT_TRUE(Until([&] { return Shown("hole"); }, 1));
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("hole/holeInside/slime"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The hole opened first: the slime falls as soon as a move brings it there.
TEST_F(Level207Test, Level207TheOpenHoleTakesTheSlimeWhenItArrives) {
    auto* level = Start();
    test::DragTo(Obj("hammer"), Obj("crack"));
    ASSERT_TRUE(Until([&] { return Shown("hole"); }, 1));
    EXPECT_FALSE(level->over);
    SwipeUp();
    SwipeLeft();
    EXPECT_FALSE(level->over);
    SwipeLeft();
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
