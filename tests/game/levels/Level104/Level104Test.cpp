#include <cmath>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level104/Level104.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level104Test : public test::OneLevelTest<Level104> {
protected:
    Level104Test() : OneLevelTest("Level104") {}
    // Presses the thing at `grip` from its pivot and turns the finger about the pivot by
    // `degrees`, then lets go.
    void Turn(engine::Vector2 pivot, engine::Vector2 grip, float degrees) {
        const float r = grip.magnitude();
        const float a0 = std::atan2(grip.y, grip.x);
        engine::PointerHandle finger = test::Press(pivot + grip);
        for (int i = 1; i <= 10; ++i) {
            const float a = a0 + degrees * i / 10 * 3.14159265f / 180;
            test::MoveTo(finger, pivot + engine::Vector2{r * std::cos(a), r * std::sin(a)});
        }
        test::Release(finger);
    }
    void PunchWithTheArm() {
        const engine::Vector2 shoulder = test::ScreenPointOf(Obj("vuraArm")) + engine::Vector2{130, 0};
        Turn(shoulder, {-200, 0}, -20);
    }
    void KickWithTheLeg() {
        const engine::Vector2 hip = test::ScreenPointOf(Obj("lioraLeg")) + engine::Vector2{0, 130};
        Turn(hip, {0, -200}, 35);
    }
};

TEST_F(Level104Test, Level104IsWonByAKickBetweenTwoAndThreeSecondsAfterThePunch) {
    auto* level = Start();
    PunchWithTheArm();
    ASSERT_TRUE(level->done1());
    Seconds(1.5);
    KickWithTheLeg();  // too early: does not count, and the leg can kick again
    EXPECT_FALSE(level->done2());
    Seconds(0.6);
    KickWithTheLeg();
    EXPECT_TRUE(level->done2());
    Seconds(1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("fly_off"), 1);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A kick before any punch does not count, so the punch that follows ends in the fall.
TEST_F(Level104Test, Level104IsLostWithoutAKickInTime) {
    auto* level = Start();
    Seconds(2.5);
    KickWithTheLeg();
    EXPECT_FALSE(level->done2());
    PunchWithTheArm();
    ASSERT_TRUE(level->done1());
    Seconds(3.1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
    KickWithTheLeg();  // too late: the fall has ended
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
