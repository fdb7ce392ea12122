#include "game/levels/Level131/Level131.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level131Test : public test::OneLevelTest<Level131> {
protected:
    Level131Test() : OneLevelTest("Level131") {}
};

// Dropped beside the table the book goes back closed; on the table it opens and wins.
TEST_F(Level131Test, Level131IsWonByPuttingTheBookOnTheTable) {
    auto* level = Start();
    test::DragBy(Obj("book"), {0, 250});
    Seconds(1.2);
    EXPECT_TRUE(Shown("book"));
    EXPECT_FALSE(level->IsEnding());
    test::DragTo(Obj("book"), Obj("table"));
    EXPECT_TRUE(Shown("bookOpen"));
    Seconds(0.4);
    EXPECT_TRUE(Shown("lioraFace1") && Shown("vesnaFace1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
