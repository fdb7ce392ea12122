#include "game/levels/Level142/Level142.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level142Test : public test::OneLevelTest<Level142> {
protected:
    Level142Test() : OneLevelTest("Level142") {}
};

// The grass dropped beside the hole stays draggable; on the hole it snaps and stays. The rock
// dropped beside her hand goes back; in her hand it is thrown and the minion falls through.
TEST_F(Level142Test, Level142IsWonByCoveringTheHoleBeforeTheThrow) {
    auto* level = Start();
    DropOn(Obj("grass"), Obj("liora"));
    EXPECT_FALSE(level->grassDone);
    DropOn(Obj("grass"), Obj("hole"));
    EXPECT_TRUE(level->grassDone);
    const engine::Vector3 covered = Obj("grass")->transform()->position();
    test::DragBy(Obj("grass"), {200, 200});
    EXPECT_NEAR(Obj("grass")->transform()->position().x, covered.x, 0.01);
    DropOn(Obj("rock"), Obj("minion"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("rock") && Shown("lioraArm0"));
    DropOn(Obj("rock"), Obj("handR"));
    EXPECT_FALSE(Shown("rock"));
    EXPECT_TRUE(Shown("lioraArm1"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// With the hole open the minion runs to Liora and the level is lost.
TEST_F(Level142Test, Level142IsLostWithTheHoleOpen) {
    Start();
    DropOn(Obj("rock"), Obj("handR"));
    EXPECT_TRUE(LoseScreenWithin(6));
}

// The hole covered while the rock flies, before the minion turns, still wins.
TEST_F(Level142Test, CoveringTheHoleWhileTheRockFliesStillWins) {
    Start();
    DropOn(Obj("rock"), Obj("handR"));
    Seconds(0.6);
    DropOn(Obj("grass"), Obj("hole"));
    EXPECT_TRUE(WinScreenWithin(6));
}

}  // namespace
