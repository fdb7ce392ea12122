/*
 * Burns the tree with two torches, each lighting the next fire in order; the second fire also
 * starts the wave sound and leads to the win. One test checks the timing, the other that a further
 * torch changes nothing.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level251/Level251.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level251Test : public test::OneLevelTest<Level251> {
protected:
    Level251Test() : OneLevelTest("Level251") {}
};

TEST_F(Level251Test, Level251IsWonWhenTheShipHasSailedInAtTheSecondFire) {
    auto* level = Start();
    DropOn(Obj("torch1"), Obj("tree"));
    EXPECT_TRUE(Shown("treeFire0"));
    EXPECT_FALSE(Shown("treeFire1"));
    EXPECT_FALSE(Shown("torch1"));
    Seconds(1.2);
    // One fire isn't enough: after 1.2 s there is no wave and the ship still stands at x = 150.
    EXPECT_EQ(engine::AudioLog::CountPlayed("wave"), 0);
    const engine::Vector3 shipAt = Obj("ship")->transform()->localPosition();
    EXPECT_FLOAT_EQ(shipAt.x, 150);
    DropOn(Obj("torch2"), Obj("tree"));
    EXPECT_TRUE(Shown("treeFire1"));
    EXPECT_EQ(level->_count, 2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("wave"), 1);
    EXPECT_FALSE(WinScreenWithin(0.6));
    EXPECT_TRUE(WinScreenWithin(2));
    ExpectCleanLog();
}

// A third burning thing (a scene holding more than the tree's fires) is ignored, not counted
// past the fires.
TEST_F(Level251Test, Level251IgnoresABurningThingBeyondItsFires) {
    auto* level = Start();
    // Kept from before the first drop hides the torch, so that the same object can be switched on
    // again as the third.
    engine::GameObject* extra = Obj("torch1");
    DropOn(extra, Obj("tree"));
    DropOn(Obj("torch2"), Obj("tree"));
    extra->SetActive(true);
    DropOn(extra, Obj("tree"));
    EXPECT_EQ(level->_count, 2);
    // Still in view, so the tree didn't take it.
    EXPECT_TRUE(Shown("torch1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("set_fire"), 2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("wave"), 1);
    EXPECT_TRUE(WinScreenWithin(2));
    ExpectCleanLog();
}

}  // namespace
