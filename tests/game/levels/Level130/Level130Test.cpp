#include "engine/tween/TweenAnimation.h"
#include "game/levels/Level130/Level130.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level130Test : public test::OneLevelTest<Level130> {
protected:
    Level130Test() : OneLevelTest("Level130") {}
};

// The axe dropped on Loki's spell strikes him; Thor stops hovering and flies off left, and the
// win comes 2.5 s after the hit. Dropped on Thor the axe does nothing.
TEST_F(Level130Test, Level130IsWonByDroppingTheAxeOnTheSpell) {
    auto* level = Start();
    test::DragTo(Obj("axe"), Obj("thor"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("axe"));
    const float thorX = Obj("thor")->transform()->position().x;
    test::DragTo(Obj("axe"), Obj("spell"));
    EXPECT_FALSE(Shown("axe"));
    EXPECT_TRUE(Shown("axeLoki"));
    Seconds(1.6);
    EXPECT_EQ(Obj("thor")->GetComponent<engine::TweenAnimation>(), nullptr);
    EXPECT_NEAR(Obj("thor")->transform()->position().x, thorX - 1500, 30);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 0.6));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
