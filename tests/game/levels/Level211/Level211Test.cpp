#include "game/levels/Level211/Level211.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level211Test : public test::OneLevelTest<Level211> {
protected:
    Level211Test() : OneLevelTest("Level211") {}
    float WaterScale() { return Obj("water")->transform()->localScale().x; }
    void PourDrop() {
        DropOn(Obj("drop"), Obj("hole"));
        Seconds(1.1);
    }
};

// A drop before the hole is dug does not count; the shovel digs once; five drops fill the pool,
// the water growing by 0.2 each, and Kenzo goes in: won.
TEST_F(Level211Test, Level211IsWonByDiggingThenPouringFiveDrops) {
    auto* level = Start();
    PourDrop();
    EXPECT_EQ(level->dropCnt, 0);
    DropOn(Obj("showel"), Obj("hole"));
    EXPECT_TRUE(level->holeDone);
    Seconds(0.6);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(Shown("drop")) << i;
        PourDrop();
        EXPECT_EQ(level->dropCnt, i);
        EXPECT_NEAR(WaterScale(), 0.2f * i, 1e-4) << i;
    }
    DropOn(Obj("drop"), Obj("hole"));
    EXPECT_TRUE(level->over);
    ASSERT_TRUE(Until([&] { return Shown("mask"); }, 2.5));
    EXPECT_FALSE(Shown("kenzo"));
    EXPECT_TRUE(Shown("liora/lioraSmile"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
