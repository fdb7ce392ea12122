#include "engine/audio/AudioLog.h"
#include "game/levels/Level183/Level183.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level183Test : public test::OneLevelTest<Level183> {
protected:
    Level183Test() : OneLevelTest("Level183") {}
    // The chair swiped to the right; answers the game's clock at the swipe.
    double SwipeChair() {
        test::Swipe(Obj("chair"), {200, 0});
        return engine::Time::realtimeSinceStartupAsDouble();
    }
    void RunUntilSinceSwipe(double swiped, double seconds) {
        Until([&] { return engine::Time::realtimeSinceStartupAsDouble() - swiped >= seconds; }, seconds + 1);
    }
};

// The bomb handed over in the fuse's last second still wins: he holds it from the contact on.
TEST_F(Level183Test, Level183IsWonByHandingTheBombOverInTime) {
    auto* level = Start();
    const double swiped = SwipeChair();
    ASSERT_TRUE(Until([&] { return Shown("chairFront"); }, 1));
    EXPECT_TRUE(Shown("sparkle"));
    RunUntilSinceSwipe(swiped, 3.6);
    DropOn(Obj("bomb"), Obj("vamp"));
    EXPECT_TRUE(Shown("vamp/vampBomb"));
    EXPECT_TRUE(Shown("vamp/face1"));
    EXPECT_FALSE(level->IsEnding());
    RunUntilSinceSwipe(swiped, 4.25);
    EXPECT_TRUE(Shown("vamp/vampExplosion"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Not handed over, the bomb goes off 4.2 s after the swipe (not after a touch) where it lies,
// and the two fall over: lost.
TEST_F(Level183Test, Level183IsLostWhenTheBombGoesOffWhereItLies) {
    auto* level = Start();
    test::Tap(Obj("bomb"));
    Seconds(2);
    const double swiped = SwipeChair();
    RunUntilSinceSwipe(swiped, 4.1);
    EXPECT_TRUE(Shown("bomb"));
    EXPECT_FALSE(level->IsEnding());
    RunUntilSinceSwipe(swiped, 4.25);
    EXPECT_FALSE(Shown("bomb"));
    EXPECT_TRUE(Shown("Level/blast"));
    EXPECT_TRUE(level->IsEnding());
    Seconds(0.7);
    EXPECT_NEAR(Obj("liora")->transform()->eulerAngles().z, 90, 0.5);
    EXPECT_TRUE(LoseScreenWithin(4));
}

// From the untouched scene the help calls the win itself 5.3 s after it starts.
TEST_F(Level183Test, Level183HelpWinsOnItsOwnTime) {
    auto* level = Start();
    engine::Task<bool> help = level->GetHelp();
    Seconds(5.2);
    EXPECT_TRUE(Shown("vamp/vampExplosion"));
    EXPECT_FALSE(level->IsEnding());
    ASSERT_TRUE(Until([&] { return level->IsEnded(); }, 0.2));
    EXPECT_TRUE(WinScreenWithin(6));
}

}  // namespace
