#include "game/levels/Level225/Level225.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level225Test : public test::OneLevelTest<Level225> {
protected:
    Level225Test() : OneLevelTest("Level225") {}
    void WaitForTheTrash() { ASSERT_TRUE(Until([&] { return level_->introPlayed(); }, 5)); }
};

// The garlic brought to Dorvin while Zizur walks stops him where he is; no loss follows.
TEST_F(Level225Test, Level225IsWonByTheGarlicDuringTheWalk) {
    auto* level = Start();
    WaitForTheTrash();
    // The trash on top of the garlic is dragged aside and stays out of the trash group.
    test::DragBy(Obj("trash/t0"), {0, 200});
    ASSERT_TRUE(Shown("t0"));
    Seconds(1.2);  // Zizur is on his way
    const float x = Obj("zizur")->transform()->position().x;
    ASSERT_GT(x, 160);
    DropOn(Obj("trash/garlicDrag"), Obj("dorvin"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("dorvin/vampireDorvinFace"));
    const float stopped = Obj("zizur")->transform()->position().x;
    Seconds(0.5);
    EXPECT_NEAR(Obj("zizur")->transform()->position().x, stopped, 0.01f);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// With no input Zizur reaches his goal about 7.4 s in, and the loss follows a second later.
TEST_F(Level225Test, Level225IsLostWithNoInput) {
    auto* level = Start();
    Seconds(7);
    EXPECT_FALSE(level->IsOver());
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 1));
    EXPECT_NEAR(Obj("zizur")->transform()->position().x, Obj("zizurTargetPos")->transform()->position().x, 1);
    // A garlic that touches Dorvin now does nothing.
    DropOn(Obj("trash/garlicDrag"), Obj("dorvin"));
    EXPECT_FALSE(Shown("dorvin/vampireDorvinFace"));
    EXPECT_TRUE(LoseScreenWithin(3));
}

// The help waits for the trash, takes it out of the player's hands and sends the garlic.
TEST_F(Level225Test, Level225sHelpWaitsForTheTrashAndSendsTheGarlic) {
    auto* level = Start();
    engine::Task<bool> help = level->GetHelp();
    Seconds(3);
    EXPECT_FALSE(help.IsCompleted());
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 2));
    EXPECT_TRUE(help.Result());
    EXPECT_FALSE(Obj("trash/t1")->GetComponent<DraggableItem>()->enabled());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
