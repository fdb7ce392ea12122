#include <cmath>

#include "game/core/toolkit/ButtonExtended.h"
#include "game/levels/Level9/Level9_New.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Four lines, each turned to its angle when its ball sets it and back when it clears it.
constexpr int kLines = 4;
constexpr std::array<float, kLines> kSetAngles{0, 90, 90, 270};
constexpr std::array<float, kLines> kClearAngles{90, 0, 0, 0};

class Level9NewTest : public test::LevelPlayTest {
protected:
    Level9_New* Start() {
        level_ = Open<Level9_New>("Level9_New");
        wins_ = 0;
        LevelBase::OnPlayerWin.AddListener([this] { ++wins_; });
        return level_;
    }
    // The line's z angle in 0..360.
    float Angle(int n) {
        float z = std::fmod(Obj("line" + std::to_string(n))->transform()->localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }
    static bool Near(float angle, float expected) {
        float d = std::fabs(std::fmod(angle - expected + 540.0f, 360.0f) - 180.0f);
        return d < 0.5f;
    }
    void PressBall(int n) { test::Tap(Obj("ball" + std::to_string(n))); }
    // A quarter turn at the scene's 50 degrees a second takes 1.8 s.
    void WaitForTurns() { Seconds(2); }
    void PlaceBall5() { test::DragTo(Obj("ball5Fake"), Obj("trig")); }
    ButtonExtended* Button() { return Get<ButtonExtended>("Canvas/btn"); }
    bool Green() { return Get<engine::Image>("Canvas/btn")->sprite.name == "green_circle"; }
    bool Help(double seconds = 5) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level9_New* level_ = nullptr;
    int wins_ = 0;
};

TEST_F(Level9NewTest, Level9NewIsWonBySettingTheFourLinesAndTheFifthBall) {
    auto* level = Start();
    EXPECT_FALSE(Button()->interactable);
    for (int n = 1; n <= 4; ++n) PressBall(n);
    for (int n = 0; n < kLines; ++n) EXPECT_TRUE(level->IsSet(n));
    WaitForTurns();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Near(Angle(n), kSetAngles[n - 1])) << n << ": " << Angle(n);
    // Every line set, but the fifth ball still loose: the button stays red and dead.
    EXPECT_FALSE(Green());
    test::Tap(Obj("btn"));
    EXPECT_FALSE(level->IsOver());

    PlaceBall5();
    EXPECT_TRUE(Shown("ball5"));
    EXPECT_FALSE(Shown("ball5Fake"));
    EXPECT_TRUE(Green());
    EXPECT_TRUE(Button()->interactable);
    test::Tap(Obj("btn"));
    test::Tap(Obj("btn"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_EQ(wins_, 1);
    ExpectCleanLog();
}

TEST_F(Level9NewTest, Level9NewIsWonByTheSkip) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
    EXPECT_EQ(wins_, 1);
}

// A second press turns the line back and clears its flag; the button goes red at once, before
// the line has turned, so that it cannot be pressed with a line unset.
TEST_F(Level9NewTest, Level9NewsButtonIsGreenOnlyWhileEverythingIsSet) {
    auto* level = Start();
    PlaceBall5();
    for (int n = 1; n <= 4; ++n) PressBall(n);
    WaitForTurns();
    ASSERT_TRUE(Green());

    PressBall(3);
    EXPECT_FALSE(level->IsSet(2));
    EXPECT_FALSE(Green());
    EXPECT_FALSE(Button()->interactable);
    test::Tap(Obj("btn"));
    EXPECT_FALSE(level->IsOver());
    WaitForTurns();
    EXPECT_TRUE(Near(Angle(3), kClearAngles[2]));
    EXPECT_FALSE(Green());

    PressBall(3);
    EXPECT_FALSE(Green());  // green only once the line has turned
    WaitForTurns();
    EXPECT_TRUE(Green());
    EXPECT_TRUE(Button()->interactable);
}

// A line turning to its set angle when the help starts stops where it is; the rest turn, the
// fifth ball is placed and the level is won. Ball presses afterwards change nothing.
TEST_F(Level9NewTest, Level9NewsHelpSolvesTheRestAndAnswersFalseOnceOver) {
    auto* level = Start();
    PressBall(1);
    Seconds(0.5);
    const float reached = Angle(1);
    ASSERT_FALSE(Near(reached, kSetAngles[0]));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Shown("ball5"));
    EXPECT_TRUE(Green());
    EXPECT_FALSE(Help());
    EXPECT_TRUE(Near(Angle(1), reached));
    Seconds(1);  // the other turns, started a second ago, end (the end screen comes later)
    for (int n = 2; n <= 4; ++n) EXPECT_TRUE(Near(Angle(n), kSetAngles[n - 1])) << n;
    EXPECT_FALSE(level->IsSet(3));  // the help turns the lines; their flags stay as they were
    PressBall(3);
    EXPECT_TRUE(level->IsSet(2));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_EQ(wins_, 1);
}

TEST_F(Level9NewTest, Level9NewsHelpAnswersFalseAfterTheButtonWon) {
    auto* level = Start();
    PlaceBall5();
    for (int n = 1; n <= 4; ++n) PressBall(n);
    WaitForTurns();
    test::Tap(Obj("btn"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_EQ(wins_, 1);
}

}  // namespace
