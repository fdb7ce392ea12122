#include "engine/audio/AudioLog.h"
#include "engine/time/Time.h"
#include "game/levels/Level169/Level169.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level169Test : public test::OneLevelTest<Level169> {
protected:
    Level169Test() : OneLevelTest("Level169") {}
};

// The lamp top on Dracula at once, while the first ball still flies: the bat shatters all the
// same, Dracula changes and the level is won; the second shot stays back.
TEST_F(Level169Test, Level169IsWonByTheLampTopOnDraculaInTime) {
    auto* level = Start();
    test::DragTo(Obj("lampTop"), Obj("dracula"));
    EXPECT_TRUE(Shown("dracula2"));
    EXPECT_FALSE(Shown("dracula"));
    EXPECT_TRUE(level->IsEnding());
    Seconds(0.7);
    EXPECT_TRUE(Shown("batPieces"));
    EXPECT_FALSE(Shown("bat"));
    EXPECT_TRUE(WinScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("spell"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 0);
    ExpectCleanLog();
}

// Left alone, the second ball knocks Liora over; a lamp top that comes after it has set off is
// ignored, and each drag start plays the pickup sound.
TEST_F(Level169Test, Level169IsLostWhenTheSecondShotComesFirst) {
    auto* level = Start();
    test::DragBy(Obj("lampTop"), {-200, 0});
    Seconds(1);
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 3));
    test::DragTo(Obj("lampTop"), Obj("dracula"));
    EXPECT_FALSE(Shown("dracula2"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 2);
    EXPECT_TRUE(LoseScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
}

// The 3 s before the second shot are real time: with the game paused it comes all the same.
TEST_F(Level169Test, Level169sSecondShotComesOnRealTime) {
    auto* level = Start();
    engine::Time::setTimeScale(0);
    Seconds(3.2);
    EXPECT_TRUE(level->IsOver());
    EXPECT_EQ(engine::AudioLog::CountPlayed("spell"), 2);
    engine::Time::setTimeScale(1);
}

}  // namespace
