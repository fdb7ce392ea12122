#include "game/levels/Level204/Level204.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level204Test : public test::OneLevelTest<Level204> {
protected:
    Level204Test() : OneLevelTest("Level204") {}
    int Shots() {
        int n = 0;
        for (engine::Transform* child : Obj("arrow")->transform()->parent()->children())
            if (child->gameObject()->name().find("arrow") != std::string::npos) ++n;
        return n;
    }
};

// A plain arrow does nothing. Stone on the wood, torch in the fire, lit torch in its holder:
// the next arrow catches fire on the way and burns the slime.
TEST_F(Level204Test, Level204IsWonByABurningArrow) {
    auto* level = Start();
    test::Tap(Obj("kenzo"));
    EXPECT_EQ(Shots(), 2);
    Seconds(2.2);
    EXPECT_EQ(Shots(), 1) << "the plain arrow is removed at the slime";
    EXPECT_TRUE(Shown("slime"));
    test::DragTo(Obj("stone"), Obj("wood"));
    ASSERT_TRUE(Shown("fire"));
    test::DragTo(Obj("torch"), Obj("fire"));
    ASSERT_TRUE(Shown("torch/torchfire"));
    Seconds(0.6);
    test::DragTo(Obj("torch"), Obj("handle2"));
    ASSERT_TRUE(Shown("torchWithfire"));
    EXPECT_FALSE(Shown("torch"));
    test::Tap(Obj("kenzo"));
    ASSERT_TRUE(Until([&] { return Shown("slimeFire"); }, 2.5));
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The holder takes only a lit torch.
TEST_F(Level204Test, Level204TheHolderRefusesAnUnlitTorch) {
    auto* level = Start();
    test::DragTo(Obj("torch"), Obj("handle2"));
    EXPECT_TRUE(Shown("torch"));
    EXPECT_FALSE(Shown("torchWithfire"));
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
