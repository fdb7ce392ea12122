#include "engine/audio/AudioLog.h"
#include "game/levels/Level86/Level86.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level86Test : public test::OneLevelTest<Level86> {
protected:
    Level86Test() : OneLevelTest("Level86") {}
    engine::Vector2 Spot(int i) { return test::ScreenPointOf(Obj("Buttons/btn" + std::to_string(i))); }
};

TEST_F(Level86Test, Level86IsWonByTappingAwayAllSix) {
    auto* level = Start();
    std::vector<engine::Vector2> spots;
    for (int i = 0; i < 6; ++i) spots.push_back(Spot(i));
    for (int i = 0; i < 5; ++i) test::Tap(spots[i]);
    test::Tap(spots[0]);  // hidden: nothing to tap there
    EXPECT_EQ(level->cnt(), 5);
    EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), 5);
    Seconds(2);
    EXPECT_FALSE(level->IsEnding());

    test::Tap(spots[5]);
    EXPECT_TRUE(Shown("thor/thorFace1"));
    EXPECT_FALSE(Shown("glow"));
    Seconds(0.9);
    EXPECT_FALSE(level->IsEnded());  // the win waits 1 s
    EXPECT_TRUE(WinScreenWithin(2));
    ExpectCleanLog();
}

// Help after two taps presses all six again: the win comes at the sixth press counted, the
// other presses only sound.
TEST_F(Level86Test, Level86sHelpAfterSomeTapsStillPressesAllSix) {
    auto* level = Start();
    test::Tap(Obj("Buttons/btn0"));
    test::Tap(Obj("Buttons/btn1"));
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 3));
    EXPECT_EQ(level->cnt(), 6);
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 3));
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(level->cnt(), 8);
    EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), 2 + 12);
    EXPECT_TRUE(WinScreenWithin(2));
}

}  // namespace
