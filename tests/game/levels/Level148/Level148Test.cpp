/*
 * Checks both sides of one limit: the house must first be dropped on its place, which enables
 * pinching, and then be pinched from half size past 0.95, which swaps in the real house and wins.
 * The order matters, since a pinch before the drop changes nothing. The second test stops exactly
 * on the limit and expects the level to stay open.
 */
#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/levels/Level148/Level148.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The house is real once its scale passes 0.95.
constexpr float kFullSize = 0.95f;

class Level148Test : public test::OneLevelTest<Level148> {
protected:
    Level148Test() : OneLevelTest("Level148") {}
    float HomeScale() { return Obj("home")->transform()->localScale().x; }
};

TEST_F(Level148Test, Level148IsWonByPlacingAndPinchingTheHouse) {
    auto* level = Start();
    engine::GameObject* home = Obj("home");
    EXPECT_EQ(engine::AudioLog::CountPlayed("old_man_cough"), 1);
    // Not placed yet: the press sounds, the pinch does nothing.
    test::Tap(Obj("home"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("cloud_appear"), 1);
    // A working pinch would give 0.5 * 360 / 180 = 1, so an unchanged 0.5 shows that it is
    // disabled.
    test::Pinch(Obj("home"), 180, 360);
    EXPECT_FLOAT_EQ(HomeScale(), 0.5f);

    test::DragTo(Obj("homeImage"), Obj("home"));
    Frames(2);
    EXPECT_FALSE(Shown("homeImage"));
    EXPECT_TRUE(Obj("home")->GetComponent<PinchableItem>()->enabled());

    // 0.5 * 346 / 180 lies just above 0.95.
    test::Pinch(Obj("home"), 180, 346);
    Frames(2);
    EXPECT_GT(home->transform()->localScale().x, kFullSize);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("realHome"));
    EXPECT_FALSE(Shown("home"));
    EXPECT_TRUE(Shown("father/fatherFace1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("parachute_jump"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Exactly 0.95 of full size is not enough.
TEST_F(Level148Test, Level148sHouseAtExactlyTheLimitDoesNotWin) {
    auto* level = Start();
    test::DragTo(Obj("homeImage"), Obj("home"));
    // Set directly, since a pinch's quotient could miss the limit by a rounding.
    Obj("home")->transform()->setLocalScale({kFullSize, kFullSize, 1});
    Frames(3);
    EXPECT_FALSE(level->over);
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
