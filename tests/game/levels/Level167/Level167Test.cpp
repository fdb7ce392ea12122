/*
 * Checks that Level167 counts only an unbroken hold of the lighter in the smoke detector: one hold
 * is broken off just short of the alarm, the next is kept up to the end. HoldInDetector starts
 * each hold and returns with the finger still down, so the caller must release it.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level167/Level167.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level167Test : public test::OneLevelTest<Level167> {
protected:
    Level167Test() : OneLevelTest("Level167") {}
    // Takes the lighter into the detector and keeps the finger there until it has entered.
    engine::PointerHandle HoldInDetector() {
        const float before = level_->startTime;
        auto finger = test::Press(Obj("lighter"));
        test::MoveTo(finger, Obj("smokeDetector"));
        // A changed startTime marks the entry. It is compared with its earlier value, since a
        // second hold may still find the first one's time there. EXPECT is used because ASSERT
        // does not compile in a method that returns a value.
        EXPECT_TRUE(Until([&] { return level_->startTime != before; }, 1));
        return finger;
    }
};

// Out at 2.9 s: two puffs and no alarm; the next hold counts again from 0.
TEST_F(Level167Test, Level167IsWonByHoldingTheLighterInTheDetectorForThreeSeconds) {
    auto* level = Start();
    test::Tap(Obj("bedside"));
    EXPECT_TRUE(Shown("lighter"));
    // Lighting the candle changes only the candle.
    DropOn(Obj("lighter"), Obj("candleOff"));
    EXPECT_TRUE(Shown("candleOn"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("lighter_click"), 1);

    auto finger = HoldInDetector();
    Seconds(1.1);
    EXPECT_TRUE(level->smoke1);
    EXPECT_TRUE(Shown("smoke"));
    EXPECT_FALSE(level->smoke2);
    Seconds(1.8);
    EXPECT_TRUE(level->smoke2);
    EXPECT_FALSE(level->over);
    test::MoveTo(finger, Obj("bed"));
    Frames(12);
    test::Release(finger);
    EXPECT_FALSE(level->smoke1);
    EXPECT_FALSE(level->smoke2);
    // With the 2.9 s before, this passes the 3 s mark, so a count still running after the exit
    // would show here.
    Seconds(1);
    EXPECT_FALSE(level->over);
    EXPECT_EQ(engine::AudioLog::CountPlayed("smoke_alarm"), 0);

    finger = HoldInDetector();
    Seconds(1.1);
    EXPECT_TRUE(level->smoke1);
    EXPECT_FALSE(level->smoke2);
    Seconds(1.0);
    EXPECT_TRUE(level->smoke2);
    EXPECT_FALSE(level->over);
    // 1.1 + 1.0 + 1.0 = 3.1 s in the detector, just past the 3 s needed.
    Seconds(1.0);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("smokeDetector2"));
    EXPECT_TRUE(Shown("lioraAwake"));
    test::Release(finger);
    EXPECT_EQ(engine::AudioLog::CountPlayed("smoke_alarm"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("snore"), 3);
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

}  // namespace
