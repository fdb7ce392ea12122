#include "engine/audio/AudioLog.h"
#include "game/levels/Level250/Level250.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level250Test : public test::OneLevelTest<Level250> {
protected:
    Level250Test() : OneLevelTest("Level250") {}
    void SetUp(int stones) {
        for (int i = 0; i < stones; ++i) DropOn(Obj("rock" + std::to_string(i)), Obj("pinSpot"));
    }
    void Ball() { DropOn(Obj("bowlingBall"), Obj("handZone")); }
};

// Whichever comes last, the third stone or the ball, throws at once; the nut changes a second
// later and the win follows four seconds after the throw.
TEST_F(Level250Test, Level250BowlsWhenTheStonesAndTheBallAreBothThere) {
    for (bool ballFirst : {false, true}) {
        SCOPED_TRACE(ballFirst ? "the ball first" : "the stones first");
        auto* level = Start();
        if (ballFirst) Ball();
        SetUp(2);
        if (!ballFirst) Ball();
        EXPECT_TRUE(Shown("pinsStanding/pin1"));
        EXPECT_FALSE(Shown("pinsKnocked"));
        EXPECT_EQ(level->_count, 2);
        DropOn(Obj("rock2"), Obj("pinSpot"));
        EXPECT_TRUE(Shown("pinsKnocked"));
        EXPECT_TRUE(Shown("manAfterThrow"));
        EXPECT_FALSE(Shown("man"));
        EXPECT_EQ(engine::AudioLog::CountPlayed("bowling"), 1);
        EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 3);
        Seconds(0.7);
        EXPECT_TRUE(Shown("nutWhole"));
        Seconds(0.5);
        EXPECT_TRUE(Shown("nutCracked"));
        EXPECT_FALSE(WinScreenWithin(2.3));
        EXPECT_TRUE(WinScreenWithin(2));
        ExpectCleanLog();
        engine::AudioLog::Clear();
    }
}

// A fourth stone (a scene holding more than the standing places) and a second ball are
// ignored: nothing counts past the places, nothing throws twice.
TEST_F(Level250Test, Level250IgnoresAStoneBeyondThePlacesAndASecondBall) {
    auto* level = Start();
    engine::GameObject* stone = Obj("rock0");
    engine::GameObject* ball = Obj("bowlingBall");
    SetUp(3);
    Ball();
    stone->SetActive(true);
    DropOn(stone, Obj("pinSpot"));
    ball->SetActive(true);
    DropOn(ball, Obj("handZone"));
    EXPECT_EQ(level->_count, 3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("bowling"), 1);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The ball at the pins and a stone in the hand count nothing.
TEST_F(Level250Test, Level250sPlacesTakeOnlyTheirTag) {
    auto* level = Start();
    DropOn(Obj("bowlingBall"), Obj("pinSpot"));
    DropOn(Obj("rock0"), Obj("handZone"));
    EXPECT_EQ(level->_count, 0);
    EXPECT_FALSE(level->_ballInHand);
}

}  // namespace
