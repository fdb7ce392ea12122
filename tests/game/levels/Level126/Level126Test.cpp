#include "game/levels/Level126/Level126.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level126Test : public test::OneLevelTest<Level126> {
protected:
    Level126Test() : OneLevelTest("Level126") {}
};

// The background slid over wins nothing by itself; the switch swiped up then wins.
TEST_F(Level126Test, Level126IsWonBySlidingToTheSwitchAndFlippingIt) {
    auto* level = Start();
    for (int i = 0; i < 2; ++i) test::DragTo(engine::Vector2{900, 700}, engine::Vector2{360, 700}, 20);
    EXPECT_NEAR(test::ScreenPointOf(Obj("bg/switch")).x, 540, 1);
    Seconds(1);
    EXPECT_FALSE(level->IsEnding());
    test::Swipe(Obj("bg/switch"), {0, 200});
    EXPECT_TRUE(Shown("bg/arm"));
    test::Swipe(Obj("bg/switch"), {0, 200});  // again: no second end
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
