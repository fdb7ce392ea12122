#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level156/Level156.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level156Test : public test::OneLevelTest<Level156> {
protected:
    Level156Test() : OneLevelTest("Level156") {}
    void Feed(int glow) { test::DragTo(Obj("glow" + std::to_string(glow)), Obj("zelvoHorn")); }
};

// The last two glows reach the horn well within one absorb's wait: both find the count full,
// and still the finale plays once.
TEST_F(Level156Test, Level156IsWonBySixGlowsAndPlaysTheFinaleOnce) {
    auto* level = Start();
    for (int glow = 1; glow <= 4; ++glow) {
        Feed(glow);
        Seconds(0.6);
    }
    EXPECT_EQ(level->cnt, 4);
    EXPECT_FALSE(Shown("shield"));
    // An absorbed glow is inert: it neither drags nor counts again.
    Feed(1);
    Frames(2);
    EXPECT_EQ(level->cnt, 4);
    Feed(5);
    Feed(6);
    EXPECT_EQ(level->cnt, 6);
    Seconds(0.7);
    EXPECT_TRUE(Shown("shield"));
    Seconds(2.5);
    EXPECT_EQ(engine::AudioLog::CountPlayed("lightning_strike"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("yess"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("spell"), 6);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
