#include "engine/ui/Image.h"
#include "game/levels/Level242/Level242.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level242Test : public test::OneLevelTest<Level242> {
protected:
    Level242Test() : OneLevelTest("Level242") {}
    float FootZ() { return Obj("foot")->transform()->localEulerAngles().z; }
    // Swings the handle sideways by `dx`, holds, and lets go: it glides back and the foot comes down.
    void Swing(float dx) {
        auto* handle = Obj("footDragger");
        auto pointer = test::Press(handle);
        test::MoveTo(pointer, test::ScreenPointOf(handle) + engine::Vector2{dx, 0});
        Frames(20);
        test::Release(pointer);
        Seconds(0.9);
    }
};

TEST_F(Level242Test, Level242IsWonByThreeSplashes) {
    auto* level = Start();
    Swing(260);
    EXPECT_EQ(level->splashes(), 1);
    Swing(260);
    EXPECT_EQ(level->splashes(), 2);
    EXPECT_FALSE(level->IsOver());
    Swing(260);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("lioraHappy"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Swings that stay between 5 and 20 degrees count for nothing.
TEST_F(Level242Test, Level242sSmallSwingsDoNotSplash) {
    auto* level = Start();
    Swing(80);
    EXPECT_EQ(level->splashes(), 0);
}

// Turned the other way, past down, the foot counts as down: a lift then a swing to the far side
// splashes while the handle is still held.
TEST_F(Level242Test, Level242sNegativeAnglesCountAsDown) {
    auto* level = Start();
    auto* handle = Obj("footDragger");
    const engine::Vector2 at = test::ScreenPointOf(handle);
    auto pointer = test::Press(handle);
    test::MoveTo(pointer, at + engine::Vector2{260, 0});
    Frames(20);
    EXPECT_TRUE(level->lifted());
    test::MoveTo(pointer, at + engine::Vector2{-260, 0});
    for (int i = 0; i < 30 && level->splashes() == 0; ++i) Frames(1);
    EXPECT_EQ(level->splashes(), 1);
    // The water fills in over half a second and vanishes.
    Seconds(0.25);
    EXPECT_GT(Obj("splash")->GetComponent<engine::Image>()->fillAmount(), 0.2f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Obj("splash")->GetComponent<engine::Image>()->fillAmount(), 0);
    EXPECT_GT(FootZ(), 180);
    EXPECT_EQ(level->splashes(), 1);
    test::Release(pointer);
}

// The solution swings as often as splashes are missing, then answers; a second call meanwhile
// answers at once.
TEST_F(Level242Test, Level242sSolutionSwingsTheMissingTimes) {
    auto* level = Start();
    Swing(260);
    engine::Task<bool> help = level->GetHelp();
    Frames(1);
    EXPECT_TRUE(HelpAnswers(*level, 0.05));
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 3.5));
    EXPECT_TRUE(help.Result());
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
