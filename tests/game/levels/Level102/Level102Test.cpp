/*
 * Plays level 102 once with an upward swipe on the bump, which ends in the win screen, and once
 * with no input, which ends in the lose screen.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level102/Level102.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level102Test : public test::OneLevelTest<Level102> {
protected:
    Level102Test() : OneLevelTest("Level102") {}
    void SwipeBump() { test::Swipe(Obj("bump"), {0, 200}); }
};

TEST_F(Level102Test, Level102IsWonByRaisingTheBumpBeforeTheCar) {
    auto* level = Start();
    SwipeBump();
    EXPECT_TRUE(Shown("bigBump"));
    EXPECT_FALSE(Shown("bump"));
    ASSERT_TRUE(Until([] { return engine::AudioLog::CountPlayed("crash") == 1; }, 3));
    // Taken only after the crash has sounded, so an unchanged x one second later means the car has
    // stopped.
    const float x = Obj("car")->transform()->position().x;
    Seconds(1);
    EXPECT_FLOAT_EQ(Obj("car")->transform()->position().x, x);  // stopped at the bump
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Without a swipe the car drives on for 5 s and the level is lost 1 s later.
TEST_F(Level102Test, Level102IsLostWhenTheCarDrivesThrough) {
    auto* level = Start();
    // The waits add up to 4.9, 5.8 and 6.1 s: before the end begins at 5 s, between that and the
    // loss at 6 s, and just past it.
    Seconds(4.9);
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.9);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->IsEnded());
    Seconds(0.3);
    EXPECT_TRUE(level->HasLost());
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace
