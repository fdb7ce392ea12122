#include "game/families/tricky/LevelTricky6.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky6Test : public test::LevelPlayTest {
protected:
    LevelTricky6* Start() { return Open<LevelTricky6>("LevelTricky6"); }
    engine::GameObject* Flame() { return Obj("ship/shipFire"); }
    float ShipAngle() { return Obj("ship")->transform()->eulerAngles().z; }
};

// The finger follows the flame as it moves, as a player's would.
TEST_F(LevelTricky6Test, IsWonByHoldingAFingerOnTheFlameUntilTheRocketLands) {
    auto* level = Start();
    engine::PointerHandle finger = test::Press(test::ScreenPointOf(Flame()) + engine::Vector2(200, 0));
    EXPECT_FALSE(level->isPressing());
    test::MoveTo(finger, Flame());
    EXPECT_TRUE(level->isPressing());
    EXPECT_TRUE(Until([&] {
        if (!level->isDone()) engine::InputDriver::Move(finger, test::ScreenPointOf(Flame()));
        return level->isDone();
    }, 5));
    test::Release(finger);
    EXPECT_FALSE(level->HasLost());
    EXPECT_NEAR(Obj("ship")->transform()->position().y, Obj("target")->transform()->position().y, 0.5);
    Seconds(1.1);
    EXPECT_TRUE(Shown("liora"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// Lifting the finger stops the guidance at once: the rocket keeps its angle and flies on,
// until the flame passes the limit and the level is lost with no delay.
TEST_F(LevelTricky6Test, IsLostWhenTheFlamePassesTheLimit) {
    auto* level = Start();
    engine::PointerHandle finger = test::Press(Flame());
    Frames(20);
    test::Release(finger);
    float angle = ShipAngle();
    EXPECT_LT(angle, 20);
    EXPECT_GT(angle, 15);
    Frames(10);
    EXPECT_FLOAT_EQ(ShipAngle(), angle);
    auto aboveLimit = [&] {
        return Flame()->transform()->position().y > Obj("upperLimit")->transform()->position().y;
    };
    EXPECT_TRUE(Until([&] { return level->isDone(); }, 20));
    EXPECT_TRUE(aboveLimit());
    EXPECT_TRUE(level->IsEnding());
    // A finger on the flame after the loss moves nothing.
    engine::Vector3 at = Obj("ship")->transform()->position();
    finger = test::Press(Flame());
    Frames(10);
    EXPECT_EQ(Obj("ship")->transform()->position(), at);
    test::Release(finger);
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
