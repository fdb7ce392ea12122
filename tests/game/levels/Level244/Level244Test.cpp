#include "engine/audio/AudioLog.h"
#include "game/levels/Level244/Level244.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level244Test : public test::OneLevelTest<Level244> {
protected:
    Level244Test() : OneLevelTest("Level244") {}
    void Rub() { test::Swipe(Obj("_hand"), {200, 0}); }
};

TEST_F(Level244Test, Level244IsWonByTheThirdRub) {
    auto* level = Start();
    Rub();
    Seconds(1.1);
    EXPECT_TRUE(Shown("smoke/smoke0"));
    Rub();
    Seconds(1.1);
    EXPECT_FALSE(level->burning());
    Rub();
    Seconds(0.9);
    EXPECT_FALSE(level->burning());
    Seconds(0.2);
    EXPECT_TRUE(level->burning());
    EXPECT_TRUE(Shown("_fire"));
    EXPECT_TRUE(Shown("_rHand2"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("rub"), 3);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A swipe while a rub runs is not taken.
TEST_F(Level244Test, Level244sSwipeDuringARubDoesNothing) {
    auto* level = Start();
    Rub();
    Seconds(0.3);
    Rub();
    Seconds(1.5);
    EXPECT_EQ(level->_count, 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("rub"), 1);
}

// The solution plays three rubs with the swipe area off throughout: a swipe meanwhile, even
// right after a rub the player started has ended, adds none, and the fire is lit once.
TEST_F(Level244Test, Level244sSolutionRubsThreeTimesAlone) {
    auto* level = Start();
    Rub();
    Seconds(0.3);
    engine::Task<bool> help = level->GetHelp();
    Seconds(1.0);  // the player's rub has ended
    Rub();
    Seconds(0.2);
    Rub();
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 3));
    EXPECT_EQ(level->_count, 4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("rub"), 4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("set_fire"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
