#include "game/levels/Level122/Level122.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level122Test : public test::OneLevelTest<Level122> {
protected:
    Level122Test() : OneLevelTest("Level122") {}
    void Out(int steps) {
        for (int i = 0; i < steps; ++i) test::Swipe(Obj("vana"), {0, -200});
    }
    void In(int steps) {
        for (int i = 0; i < steps; ++i) test::Swipe(Obj("vana"), {0, 200});
    }
    float Rope() { return Obj("capa1")->GetComponent<engine::RectTransform>()->sizeDelta().y; }
};

// Five steps out reach Liora; wound fully in with her on the anchor wins, and she rises with it.
TEST_F(Level122Test, Level122IsWonByLoweringTheAnchorToLioraAndWindingItIn) {
    auto* level = Start();
    Out(6);  // the sixth does nothing
    EXPECT_EQ(level->count, 0);
    Seconds(1);
    EXPECT_NEAR(Rope(), 463, 0.5f);
    EXPECT_TRUE(level->lioraDone());
    const float lioraY = Obj("capa1/anchor/liora")->transform()->position().y;
    In(2);
    Out(1);  // out again with her on it
    In(4);
    EXPECT_EQ(level->count, 5);
    Seconds(1);
    EXPECT_GT(Obj("capa1/anchor/liora")->transform()->position().y, lioraY + 400);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Winding in the empty anchor wins nothing.
TEST_F(Level122Test, Level122WindingInWithoutLioraWinsNothing) {
    auto* level = Start();
    Out(3);
    In(4);
    EXPECT_EQ(level->count, 5);
    Seconds(2);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_NEAR(Rope(), 0, 0.5f);
}

}  // namespace
