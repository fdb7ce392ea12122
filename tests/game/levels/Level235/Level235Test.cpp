#include <cmath>

#include "game/levels/Level235/Level235.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The shortest signed difference a - b of two angles, in (-180, 180].
float AngleDelta(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class Level235Test : public test::OneLevelTest<Level235> {
protected:
    Level235Test() : OneLevelTest("Level235") {}
    // The screen settles into its place for half a second after the start.
    void SlideTheScreen() {
        Seconds(0.6);
        test::DragBy(Obj("screen"), {-270, 0}, 15);
    }
};

TEST_F(Level235Test, Level235IsWonByPullingThePlug) {
    auto* level = Start();
    SlideTheScreen();
    Seconds(0.2);
    test::Tap(Obj("screen/socket"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Shown("tv/tvGlow"));
    EXPECT_TRUE(Shown("screen/socket/socketOUT"));
    // The screen glides back before the faces change.
    Seconds(0.9);
    EXPECT_TRUE(Shown("liora/lioraJoyFace"));
    Seconds(0.7);
    EXPECT_TRUE(Shown("liora/lioraSurprisedFace"));
    EXPECT_TRUE(Shown("dorvin/dorvinSurprisedFace"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Before the screen slides, the cabinet takes the tap meant for the socket.
TEST_F(Level235Test, Level235sSocketIsOutOfReachBehindTheCabinet) {
    auto* level = Start();
    test::Tap(Obj("screen/socket"));
    Seconds(0.5);
    EXPECT_FALSE(level->IsOver());
    EXPECT_TRUE(Shown("tv/tvGlow"));
}

// The arms swing about their start angles by -30 to +29 degrees until the plug is pulled.
TEST_F(Level235Test, Level235sArmsSwingAboutTheirStart) {
    Start();
    auto* arm = Obj("liora/lioraRightArm");
    const float start = arm->transform()->localEulerAngles().z;
    float least = 0, most = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const float d = AngleDelta(arm->transform()->localEulerAngles().z, start);
        least = std::min(least, d);
        most = std::max(most, d);
    }
    EXPECT_GE(least, -30.01f);
    EXPECT_LE(most, 29.01f);
    EXPECT_GT(most - least, 1);
}

// A second help while one plays answers at once; the first pulls the plug.
TEST_F(Level235Test, Level235sSecondHelpAnswersAtOnce) {
    auto* level = Start();
    engine::Task<bool> help = level->GetHelp();
    EXPECT_TRUE(HelpAnswers(*level, 0.05));
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 3));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(6));
}

}  // namespace
