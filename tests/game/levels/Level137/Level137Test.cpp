#include <cmath>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level137/Level137.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level137Test : public test::OneLevelTest<Level137> {
protected:
    Level137Test() : OneLevelTest("Level137") {}
    // A finger that goes down beside the arm's pivot and circles it by `degrees`
    // (counter-clockwise positive), a few degrees a frame.
    void Turn(const char* arm, float degrees) {
        const engine::Vector2 centre = test::ScreenPointOf(Obj(arm));
        auto at = [&](float d) {
            const float r = d * 3.14159265f / 180;
            return centre + engine::Vector2{120 * std::cos(r), 120 * std::sin(r)};
        };
        auto finger = test::Press(at(0));
        const int steps = std::max(1, static_cast<int>(std::abs(degrees) / 3));
        for (int i = 1; i <= steps; ++i) test::MoveTo(finger, at(degrees * i / steps));
        test::Release(finger);
    }
    float Angle(const char* arm) { return Level137::SignedAngle(Obj(arm)->transform()); }
};

// Dorvin's arm turned down into its window snaps to -30; Liora's turned up past 15 snaps to 30;
// the second placed opens the door.
TEST_F(Level137Test, Level137IsWonByTurningBothArmsIntoPlace) {
    auto* level = Start();
    Turn("dorvinArm", -22);
    EXPECT_TRUE(level->done2);
    EXPECT_NEAR(Angle("dorvinArm"), -30, 0.1);
    Turn("dorvinArm", 40);
    EXPECT_NEAR(Angle("dorvinArm"), -30, 0.1) << "a placed arm turns no more";
    Seconds(1);
    EXPECT_FALSE(Shown("heartGlow0"));
    Turn("lioraArm", 25);
    EXPECT_TRUE(level->done1);
    EXPECT_NEAR(Angle("lioraArm"), 30, 0.1);
    ASSERT_TRUE(Until([] { return Shown("left3") && Shown("right3") && Shown("heartGlow1"); }, 4));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// Liora's arm turned a little the wrong way reads as a small negative angle and is not placed,
// nor is Dorvin's turned the wrong way; just outside its bounds neither arm counts.
TEST_F(Level137Test, AnglesAreSignedAndTheWindowBoundsAreOutside) {
    auto* level = Start();
    Turn("lioraArm", -10);
    Turn("dorvinArm", 10);
    Frames(2);
    EXPECT_FALSE(level->done1);
    EXPECT_FALSE(level->done2);
    struct Case { const char* arm; float degrees; bool placed; };
    for (const Case& c : {Case{"lioraArm", 14.9f, false}, Case{"lioraArm", 15.1f, true},
                          Case{"dorvinArm", -30.1f, false}, Case{"dorvinArm", -14.9f, false}, Case{"dorvinArm", -29.5f, true}}) {
        SCOPED_TRACE(std::string(c.arm) + " " + std::to_string(c.degrees));
        Obj(c.arm)->transform()->setEulerAngles({0, 0, c.degrees});
        Frames(1);
        EXPECT_EQ(std::string(c.arm) == "lioraArm" ? level->done1 : level->done2, c.placed);
    }
}

// Each press on Liora's arm plays her sound, Dorvin's none; once placed her arm takes no press.
TEST_F(Level137Test, OnlyLiorasArmSoundsUntilItIsPlaced) {
    Start();
    engine::AudioLog::Clear();
    test::Tap(Obj("dorvinArm"));
    test::Tap(Obj("lioraArm"));
    test::Tap(Obj("lioraArm"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("bow_draw"), 2);
    Turn("lioraArm", 25);
    test::Tap(Obj("lioraArm"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("bow_draw"), 3);
}

}  // namespace
