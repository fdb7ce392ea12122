#include "game/levels/Level143/Level143.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level143Test : public test::OneLevelTest<Level143> {
protected:
    Level143Test() : OneLevelTest("Level143") {}
};

// Dropped beside the map the pin goes back, still draggable; touching the map's edge it snaps to
// the centre, point-down, and wins.
TEST_F(Level143Test, Level143IsWonByStickingThePinIntoTheMap) {
    auto* level = Start();
    test::DragBy(Obj("pin"), {-500, 0});
    Seconds(1.2);
    EXPECT_FALSE(level->IsEnding());
    const engine::Vector2 corner = test::ScreenPointOf(Obj("map")) + engine::Vector2{290, -230};
    test::DragTo(Obj("pin"), corner);
    Frames(2);
    const engine::Vector3 pin = Obj("pin")->transform()->position();
    const engine::Vector3 centre = Obj("map")->transform()->position();
    EXPECT_NEAR(pin.x, centre.x, 0.01);
    EXPECT_NEAR(pin.y, centre.y, 0.01);
    Seconds(0.5);
    EXPECT_NEAR(Obj("pin")->transform()->eulerAngles().z, 180, 0.5);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
