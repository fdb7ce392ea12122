#include "game/levels/Level120/Level120.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level120Test : public test::OneLevelTest<Level120> {
protected:
    Level120Test() : OneLevelTest("Level120") {}
};

// The cone handed to Liora: she calls, Powerman flies in along x only, and the level is won.
TEST_F(Level120Test, Level120IsWonByHandingLioraTheCone) {
    auto* level = Start();
    const engine::Vector3 from = Obj("powerman")->transform()->position();
    test::DragBy(Obj("cone"), {0, 300});  // dropped short of her: back to its place, nothing else
    Seconds(1.2);
    EXPECT_TRUE(Shown("cone"));
    EXPECT_FALSE(level->IsEnding());
    test::DragTo(Obj("cone"), Obj("liora"));
    EXPECT_FALSE(Shown("cone"));
    EXPECT_TRUE(Shown("lioraWithCone"));
    Seconds(2.1);
    const engine::Vector3 to = Obj("powerman")->transform()->position();
    EXPECT_NEAR(to.x, Obj("powermanLp")->transform()->position().x, 0.5f);
    EXPECT_EQ(to.y, from.y);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
