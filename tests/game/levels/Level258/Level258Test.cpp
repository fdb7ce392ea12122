#include "engine/audio/AudioLog.h"
#include "game/levels/Level258/Level258.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

bool OceanStoppedLevel258() {
    bool stopped = false;
    for (const auto& e : engine::AudioLog::Entries())
        if (e.clip == "ocean") stopped = e.kind == engine::AudioLogEntry::Kind::Stop;
    return stopped;
}

class Level258Test : public test::OneLevelTest<Level258> {
protected:
    Level258Test() : OneLevelTest("Level258") {}
    void Wipe(const char* stick) { DropOn(Obj(stick), Obj("monster/teethTrig")); }
    float MeatY() { return Obj("monster/meat")->transform()->localPosition().y; }
};

// Two wipes: the first loosens the meat after 2.5 s and frees the sticks, the second frees
// the meat and the icon comes 4.5 s after it.
TEST_F(Level258Test, Level258IsWonByTwoWipes) {
    auto* level = Start();
    EXPECT_EQ(engine::AudioLog::CountPlayed("monster_growl"), 1);
    Wipe("stick1");
    EXPECT_TRUE(Shown("monster/wipingStick1"));
    EXPECT_FALSE(Shown("stick1"));
    EXPECT_FALSE(level->_d2->enabled());
    Seconds(2.1);
    EXPECT_FALSE(level->_d2->enabled());
    EXPECT_NEAR(MeatY(), 0, 0.01);
    EXPECT_TRUE(Until([&] { return level->_d2->enabled(); }, 0.4));
    Seconds(0.6);
    EXPECT_NEAR(MeatY(), 10, 0.01);
    // The stick is back at its start 3 s after the wipe, and the wiping one is put away.
    EXPECT_TRUE(Shown("stick1"));
    EXPECT_FALSE(Shown("monster/wipingStick1"));
    Wipe("stick2");
    EXPECT_TRUE(Shown("monster/wipingStick2"));
    EXPECT_FALSE(OceanStoppedLevel258());
    Seconds(4.1);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(Shown("calmSea"));
    EXPECT_FALSE(Shown("wave1"));
    EXPECT_TRUE(Shown("monster/smileMood"));
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.5));
    EXPECT_TRUE(OceanStoppedLevel258());
    EXPECT_EQ(level->steps, 2);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The solution played over a wipe already made brings one stick more than there are wipes:
// that one is ignored, and the level still wins once, cleanly.
TEST_F(Level258Test, Level258IgnoresAStickPastTheSecondWipe) {
    auto* level = Start();
    Wipe("stick1");
    Seconds(3.2);
    EXPECT_TRUE(HelpAnswers(*level, 4));
    EXPECT_EQ(level->steps, 2);
    EXPECT_TRUE(Shown("monster/wipingStick2"));
    Seconds(1.2);
    EXPECT_EQ(level->steps, 2);
    EXPECT_TRUE(Shown("stick2"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
