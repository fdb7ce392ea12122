#include "engine/audio/AudioLog.h"
#include "game/levels/Level168/Level168.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level168Test : public test::OneLevelTest<Level168> {
protected:
    Level168Test() : OneLevelTest("Level168") {}
    void ClearDorvin() { test::DragTo(Obj("dorvin"), Obj("dorvinLastPos")); }
    void ArmLiora() { test::DragTo(Obj("bat"), Obj("liora")); }
};

// Dorvin out of the way and the bat in Liora's hands before Dracula comes: she strikes him away.
TEST_F(Level168Test, Level168IsWonByClearingDorvinAndArmingLiora) {
    auto* level = Start();
    ClearDorvin();
    ArmLiora();
    EXPECT_FALSE(Shown("liora"));
    EXPECT_TRUE(Shown("liora2"));
    EXPECT_FALSE(Shown("bat"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 8));
    EXPECT_FALSE(level->lost());
    EXPECT_EQ(engine::AudioLog::CountPlayed("baseball_bat"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 0);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Whoever Dracula meets unarmed first is knocked over and the level is lost; the armed Liora
// behind a Dorvin left in the path does not save it.
TEST_F(Level168Test, Level168IsLostWhenDraculaMeetsSomeoneUnarmed) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        auto* level = Start();
        if (armed) ArmLiora();
        ASSERT_TRUE(Until([&] { return level->IsOver(); }, 8));
        EXPECT_TRUE(level->lost());
        EXPECT_EQ(engine::AudioLog::CountPlayed("baseball_bat"), 0);
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// After a loss the bat no longer arms Liora.
TEST_F(Level168Test, Level168sBatDoesNothingOnceLost) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->lost(); }, 6));
    ArmLiora();
    EXPECT_TRUE(Shown("bat"));
    EXPECT_FALSE(Shown("liora2"));
}

}  // namespace
