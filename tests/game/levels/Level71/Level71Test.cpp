/*
 * Plays the one winning path and tries a wrong move before most steps. Dropping the wand on the
 * charger swaps it for a second object, which stays put until charged and then has to touch the
 * frog with its gems, not its body.
 */
#include "game/levels/Level71/Level71.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level71Test : public test::LevelPlayTest {
protected:
    Level71* Start() {
        level_ = Open<Level71>("Level71");
        Frames(2);
        return level_;
    }
    // Euler angles are read from 0 to 360, so a handle leaning to -50 gives 310, and a tap
    // switches it between 310 and 50.
    float HandleZ(int i) { return Obj("Switchboard/handle" + std::to_string(i))->transform()->eulerAngles().z; }
    Level71* level_ = nullptr;
};

TEST_F(Level71Test, Level71IsWonByChargingTheWandAndTouchingTheFrogWithItsGems) {
    auto* level = Start();
    test::Tap(Obj("Switchboard/handle0"));  // the handles play no part
    EXPECT_NEAR(HandleZ(0), 310, 0.01);
    test::Tap(Obj("Switchboard/handle0"));
    EXPECT_NEAR(HandleZ(0), 50, 0.01);
    test::Tap(Obj("Switchboard/handle1"));
    EXPECT_NEAR(HandleZ(1), 50, 0.01);

    test::DragTo(Obj("lokiWand"), Obj("charger"));
    ASSERT_TRUE(Shown("lokiWandCharger"));
    EXPECT_FALSE(Shown("lokiWand"));
    const engine::Vector3 seat = Obj("lokiWandCharger")->transform()->position();
    test::DragTo(Obj("lokiWandCharger"), Obj("frog"));  // still charging: it does not move
    EXPECT_EQ(Obj("lokiWandCharger")->transform()->position(), seat);
    Seconds(2.1);
    EXPECT_TRUE(Shown("lokiWandCharger/gemsLit"));

    test::DragTo(Obj("lokiWandCharger"), Obj("frog"));  // the wand's body on the frog: the gems are too far
    EXPECT_FALSE(Shown("horse"));
    Seconds(1.1);
    // Dropping the wand 110 below the frog's centre brings the gems, not the wand's middle, onto
    // the frog.
    test::DragTo(Obj("lokiWandCharger"), test::ScreenPointOf(Obj("frog")) - engine::Vector2{0, 110});
    EXPECT_TRUE(Shown("horse"));
    EXPECT_FALSE(Shown("frog"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
