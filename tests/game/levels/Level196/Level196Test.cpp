#include "engine/tween/TweenAnimation.h"
#include "game/levels/Level196/Level196.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level196Test : public test::OneLevelTest<Level196> {
protected:
    Level196Test() : OneLevelTest("Level196") {}
    static bool Rocking(engine::GameObject* ship) { return ship->GetComponent<engine::TweenAnimation>() != nullptr; }
};

// The anchor first, then only the start of a rock drag: the pirate ship alone goes down.
TEST_F(Level196Test, Level196IsWonByTheAnchorThenTheRock) {
    Start();
    test::Swipe(Obj("ship"), {0, -200});
    ASSERT_TRUE(Shown("anchor"));
    auto pointer = test::Press(Obj("rock"));
    Frames(2);
    test::Release(pointer);
    EXPECT_TRUE(Shown("hole"));
    ASSERT_TRUE(Until([&] { return Shown("whirlOverSea"); }, 2.5));
    EXPECT_TRUE(Rocking(Obj("ship")));
    EXPECT_FALSE(Rocking(Obj("shipPirate")));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Without the anchor both ships sink. An anchor dropped during the 2 s wait still counts, since
// it is tested at the end of it (second case).
TEST_F(Level196Test, Level196TheAnchorIsTestedAtTheEndOfTheWait) {
    for (bool anchorDuringWait : {false, true}) {
        auto* level = Start();
        test::DragBy(Obj("rock"), {0, 150});
        Seconds(0.5);
        if (anchorDuringWait) test::Swipe(Obj("ship"), {0, -200});
        ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 2.5)) << anchorDuringWait;
        EXPECT_EQ(Rocking(Obj("ship")), anchorDuringWait);
        if (anchorDuringWait) {
            EXPECT_TRUE(WinScreenWithin(4));
        } else {
            EXPECT_TRUE(LoseScreenWithin(4));
        }
    }
}

}  // namespace
