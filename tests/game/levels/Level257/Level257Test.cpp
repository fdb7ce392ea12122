#include "engine/audio/AudioLog.h"
#include "game/levels/Level257/Level257.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

bool RainStopped() {
    bool stopped = false;
    for (const auto& e : engine::AudioLog::Entries())
        if (e.clip == "rain") stopped = e.kind == engine::AudioLogEntry::Kind::Stop;
    return stopped;
}

class Level257Test : public test::OneLevelTest<Level257> {
protected:
    Level257Test() : OneLevelTest("Level257") {}
    void Tie() { DropOn(Obj("rope"), Obj("dorvinTrig")); }
    void Cover() { DropOn(Obj("bucket"), Obj("lioraTrig")); }
    static int FlewOff() { return engine::AudioLog::CountPlayed("boing"); }
};

TEST_F(Level257Test, Level257IsWonByTheRopeAndTheBucket) {
    auto* level = Start();
    Cover();
    EXPECT_TRUE(Shown("lioraCovered"));
    EXPECT_FALSE(Shown("bucket"));
    EXPECT_FALSE(level->IsEnding());
    EXPECT_FALSE(RainStopped());
    Tie();
    EXPECT_TRUE(Shown("dorvinTied"));
    EXPECT_FALSE(Shown("dorvin"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(RainStopped());
    Seconds(6);
    EXPECT_EQ(FlewOff(), 0);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Tied just before the 5 s are up, Dorvin stays; the win still needs the bucket.
TEST_F(Level257Test, Level257sDorvinTiedBeforeFiveSecondsIsSafe) {
    auto* level = Start();
    Seconds(4.5);
    Tie();
    EXPECT_TRUE(level->_isTied);
    EXPECT_LT(level->_timer, 5);
    Seconds(3);
    EXPECT_EQ(FlewOff(), 0);
    EXPECT_FALSE(level->IsEnding());
    Cover();
    EXPECT_TRUE(WinScreenWithin(3));
}

// Untied, Dorvin flies off in the first frame past 5 s and the level is lost; the bucket does
// not stop the wind, and the rain goes on after the loss.
TEST_F(Level257Test, Level257IsLostWhenDorvinIsUntiedAtFiveSeconds) {
    auto* level = Start();
    Cover();
    const engine::Vector2 at = level->_dorvin1->anchoredPosition();
    EXPECT_TRUE(Until([&] { return level->_timer > 4.98f; }, 5));
    EXPECT_EQ(FlewOff(), 0);
    Frames(2);
    EXPECT_EQ(FlewOff(), 1);
    EXPECT_LT(level->_timer, 0.1f);
    // Blown up and to the right (the loss screen opens before the flight ends).
    Seconds(0.5);
    EXPECT_GT(level->_dorvin1->anchoredPosition().x, at.x + 150);
    EXPECT_GT(level->_dorvin1->anchoredPosition().y, at.y + 75);
    EXPECT_FALSE(RainStopped());
    EXPECT_TRUE(LoseScreenWithin(3));
}

// The rope at Liora and the bucket at Dorvin are not taken.
TEST_F(Level257Test, Level257sAreasTakeOnlyTheirThing) {
    auto* level = Start();
    DropOn(Obj("rope"), Obj("lioraTrig"));
    DropOn(Obj("bucket"), Obj("dorvinTrig"));
    Seconds(0.5);
    EXPECT_TRUE(Shown("rope"));
    EXPECT_TRUE(Shown("bucket"));
    EXPECT_EQ(level->steps, 0);
    EXPECT_FALSE(level->_isTied);
}

}  // namespace
