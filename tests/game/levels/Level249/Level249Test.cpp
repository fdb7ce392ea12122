/*
 * Follows the chain that leads to the haircuts: the torch is lit at the fire, the burning torch
 * drives the crab out of the stone, and the crab cuts one person's hair, after which a second crab
 * object serves the other. The tests also drop things where they should have no effect and check
 * that counters and sounds stay put.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level249/Level249.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level249Test : public test::OneLevelTest<Level249> {
protected:
    Level249Test() : OneLevelTest("Level249") {}
    // The order matters: the first drop turns the torch into the burning one that the second drop
    // drags.
    void DriveTheCrabOut() {
        DropOn(Obj("torch"), Obj("campFire"));
        DropOn(Obj("burningTorch"), Obj("stone"));
    }
};

TEST_F(Level249Test, Level249IsWonASecondAfterBothHaircutsInEitherOrder) {
    for (bool manFirst : {true, false}) {
        SCOPED_TRACE(manFirst ? "the man first" : "Liora first");
        auto* level = Start();
        // The unlit torch at the stone drives nothing out.
        DropOn(Obj("torch"), Obj("stone"));
        Seconds(0.6);
        EXPECT_FALSE(Shown("crab"));
        DriveTheCrabOut();
        EXPECT_FALSE(Shown("eyes"));
        // An assert, because the following drops need this crab to drag.
        ASSERT_TRUE(Shown("crab"));
        EXPECT_FALSE(Shown("burningTorch"));
        EXPECT_FALSE(Shown("crab2"));
        DropOn(Obj("crab"), Obj(manFirst ? "manZone" : "lioraZone"));
        EXPECT_EQ(level->steps, 1);
        ASSERT_TRUE(Shown("crab2"));
        EXPECT_TRUE(Shown(manFirst ? "man/hairShort" : "liora/hairShort"));
        // A crab for the one already cut does nothing.
        DropOn(Obj("crab2"), Obj(manFirst ? "manZone" : "lioraZone"));
        Seconds(0.6);
        EXPECT_EQ(level->steps, 1);
        DropOn(Obj("crab2"), Obj(manFirst ? "lioraZone" : "manZone"));
        EXPECT_EQ(engine::AudioLog::CountPlayed("scissor"), 2);
        // The failed wait uses up its 0.8 s, so the win must fall between about 0.8 and 2.8 s
        // after the second cut.
        EXPECT_FALSE(WinScreenWithin(0.8));
        EXPECT_TRUE(WinScreenWithin(2));
        ExpectCleanLog();
        // Empties the log so that the second pass counts its own two scissor sounds, not four.
        engine::AudioLog::Clear();
    }
}

// Lit once: the burning torch back at the fire plays no second lighting.
TEST_F(Level249Test, Level249sBurningTorchAtTheFireLightsNothingAgain) {
    Start();
    DropOn(Obj("torch"), Obj("campFire"));
    Seconds(0.6);
    DropOn(Obj("burningTorch"), Obj("campFire"));
    Seconds(0.6);
    EXPECT_EQ(engine::AudioLog::CountPlayed("set_fire"), 1);
    EXPECT_TRUE(Shown("burningTorch"));
}

}  // namespace
