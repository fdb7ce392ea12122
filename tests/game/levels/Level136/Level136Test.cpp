#include "engine/audio/AudioLog.h"
#include "game/levels/Level136/Level136.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level136Test : public test::OneLevelTest<Level136> {
protected:
    Level136Test() : OneLevelTest("Level136") {}
};

// The fish on the rope cuts nothing; in the water it becomes the swordfish, which cuts the rope.
// Every drag of the fish plays its pickup sound.
TEST_F(Level136Test, Level136IsWonByTheSwordfishCuttingTheRope) {
    auto* level = Start();
    engine::AudioLog::Clear();
    DropOn(Obj("fish"), Obj("rope"));
    Seconds(1);
    EXPECT_TRUE(Shown("fish") && Shown("rope/ropeWhole"));
    EXPECT_FALSE(level->IsEnding());
    DropOn(Obj("fish"), Obj("fishLayer"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 2);
    EXPECT_FALSE(Shown("fish"));
    ASSERT_TRUE(Shown("swordFish"));
    DropOn(Obj("swordFish"), Obj("rope"));
    EXPECT_FALSE(Shown("rope/ropeWhole"));
    EXPECT_TRUE(Shown("rope/ropeEndLeft") && Shown("rope/ropeEndRight"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The help after the fish has already become the swordfish goes straight to the rope.
TEST_F(Level136Test, TheHelpFromTheSwordfishCarriesItToTheRope) {
    Start();
    DropOn(Obj("fish"), Obj("fishLayer"));
    ASSERT_TRUE(Shown("swordFish"));
    Skip();
    EXPECT_TRUE(WinScreenWithin(8));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
