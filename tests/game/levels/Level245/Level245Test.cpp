#include "engine/audio/AudioLog.h"
#include "game/levels/Level245/Level245.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level245Test : public test::OneLevelTest<Level245> {
protected:
    Level245Test() : OneLevelTest("Level245") {}
    // Whether the fire's loop was stopped after it started.
    static bool FireStopped() {
        bool stopped = false;
        for (const auto& e : engine::AudioLog::Entries())
            if (e.clip == "on_fire") stopped = e.kind == engine::AudioLogEntry::Kind::Stop;
        return stopped;
    }
};

TEST_F(Level245Test, Level245IsWonByTheRockByTheWater) {
    Start();
    DropOn(Obj("_mainRock"), Obj("_rockPos1"));
    EXPECT_FALSE(Shown("_mainRock"));
    EXPECT_TRUE(Shown("_rock1"));
    EXPECT_TRUE(Until([&] { return Shown("_manInWater"); }, 4));
    EXPECT_TRUE(FireStopped());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// By the girl the man falls towards her: she catches fire, the loss comes and his fire goes on.
TEST_F(Level245Test, Level245IsLostByTheRockByTheGirl) {
    Start();
    DropOn(Obj("_mainRock"), Obj("_rockPos2"));
    EXPECT_TRUE(Shown("_rock2"));
    EXPECT_TRUE(Until([&] { return Shown("_girl/_girlFire"); }, 4));
    EXPECT_FALSE(FireStopped());
    EXPECT_TRUE(LoseScreenWithin(3));
}

// Without a rock the man runs on and the level neither ends nor stops the fire.
TEST_F(Level245Test, Level245sManRunsOnWithoutARock) {
    auto* level = Start();
    Seconds(6);
    EXPECT_FALSE(level->IsOver());
    EXPECT_EQ(ActiveScene(), "Level245");
    EXPECT_TRUE(Shown("_manOnFire"));
    EXPECT_FALSE(FireStopped());
}

}  // namespace
