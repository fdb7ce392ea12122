#include "engine/audio/AudioLog.h"
#include "game/levels/Level253/Level253.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level253Test : public test::OneLevelTest<Level253> {
protected:
    Level253Test() : OneLevelTest("Level253") {}
    void TapBush() {
        test::Tap(Obj("bush"));
        Frames(1);
    }
};

// A tap while he faces the bush is spotted at once: the people jump up and the level is lost.
TEST_F(Level253Test, Level253WalkingWhileFacedLoses) {
    auto* level = Start();
    Seconds(1);
    TapBush();
    EXPECT_TRUE(level->_isDone);
    EXPECT_FALSE(level->_isWalking);
    EXPECT_TRUE(LoseScreenWithin(3));
}

// Walking only while he faces away, stopping before each turn back, reaches him; the people
// knock him out and the win follows 3.5 s after the arrival.
TEST_F(Level253Test, Level253StopAndGoWinsThreeAndAHalfSecondsAfterArrival) {
    auto* level = Start();
    // He faces away from 3 s to 6 s, 9 s to 12 s, 15 s to 18 s: walk 3.2-5.8, 9.2-11.8, 15.2 on.
    Seconds(3.2);
    ASSERT_EQ(level->_startDir, -1);
    TapBush();
    Seconds(2.6);
    TapBush();
    EXPECT_FALSE(level->_isWalking);
    const float stoppedAt = Obj("bush")->transform()->localPosition().x;
    Seconds(3.4);
    EXPECT_FLOAT_EQ(Obj("bush")->transform()->localPosition().x, stoppedAt);
    EXPECT_FALSE(level->_isDone);
    ASSERT_EQ(level->_startDir, -1);
    TapBush();
    Seconds(2.6);
    TapBush();
    Seconds(3.4);
    ASSERT_EQ(level->_startDir, -1);
    TapBush();
    ASSERT_TRUE(Until([&] { return level->_isDone; }, 2.5));
    EXPECT_NEAR(level->_passedTime, 7, 0.1);
    EXPECT_FALSE(Until([&] { return level->IsEnded(); }, 3.4));
    EXPECT_TRUE(Shown("bush/people/arm2"));
    EXPECT_TRUE(Shown("pirate/Face2"));
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.2));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The help stops a walk the player started (so only its own walk reaches the pirate) and wins
// whatever way he faced.
TEST_F(Level253Test, Level253sHelpStopsThePlayersWalkAndWins) {
    auto* level = Start();
    Seconds(3.2);
    TapBush();
    Seconds(0.5);
    EXPECT_TRUE(HelpAnswers(*level, 1));
    EXPECT_FALSE(level->_isWalking);
    EXPECT_FALSE(level->_toucher->interactable);
    Seconds(3);
    EXPECT_TRUE(level->_isDone);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
