#include "engine/audio/AudioLog.h"
#include "game/levels/Level157/Level157.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level157Test : public test::OneLevelTest<Level157> {
protected:
    Level157Test() : OneLevelTest("Level157") {}
};

// The device goes on shaking through the eruption: the detector keeps firing, the eruption
// comes once.
TEST_F(Level157Test, Level157IsWonBySwipingUpTheVolcanoAndShakingOnce) {
    auto* level = Start();
    test::Swipe(Obj("smallVolc"), {0, -200});  // down: outside the window
    EXPECT_TRUE(Shown("smallVolc"));
    test::Swipe(Obj("smallVolc"), {0, 200});
    EXPECT_FALSE(Shown("smallVolc"));
    EXPECT_TRUE(Shown("volcano"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    Seconds(1);
    EXPECT_FALSE(level->over);  // a device held still never jolts
    test::Shake();
    EXPECT_TRUE(level->over);
    Seconds(0.5);
    test::Shake();
    Seconds(1.2);
    EXPECT_TRUE(Shown("lava2"));
    test::Shake();
    EXPECT_EQ(engine::AudioLog::CountPlayed("volcano_rumble"), 1);
    Seconds(1.2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("parachute_jump"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level157Test, Level157EruptsFromAJoltBeforeTheSwipe) {
    auto* level = Start();
    test::Shake();
    EXPECT_TRUE(level->over);
    Seconds(2.7);
    EXPECT_TRUE(Shown("smallVolc"));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
