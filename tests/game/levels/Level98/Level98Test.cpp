#include "engine/audio/AudioLog.h"
#include "engine/io/Application.h"
#include "game/levels/Level98/Level98.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level98Test : public test::OneLevelTest<Level98> {
protected:
    Level98Test() : OneLevelTest("Level98") {}
    int Parachutes() { return engine::AudioLog::CountPlayed("parachute"); }
    float BuildingY() { return Obj("building")->transform()->position().y; }
};

// The parachute sounds at once and every 4 s until the crash; the hero glides past the
// building in its place below his path.
TEST_F(Level98Test, Level98IsWonByRaisingTheBuildingIntoTheHerosPath) {
    auto* level = Start();
    EXPECT_EQ(Parachutes(), 1);
    Seconds(4.1);
    EXPECT_EQ(Parachutes(), 2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 0);

    test::DragBy(Obj("building"), {0, 300});
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 1);
    ASSERT_TRUE(Until([] { return engine::AudioLog::CountPlayed("crash") == 1; }, 5));
    const int parachutes = Parachutes();
    Seconds(0.6);
    EXPECT_TRUE(Shown("vura/vuraHead1"));
    EXPECT_TRUE(level->IsEnding());
    Seconds(4);
    EXPECT_EQ(Parachutes(), parachutes);  // no more gliding
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The building is as tall as the house it shows: raised to just below the hero's path, it
// lets him glide on over its roof.
TEST_F(Level98Test, Level98sHeroGlidesOverTheRoofOfABuildingRaisedBelowHisPath) {
    Start();
    test::DragBy(Obj("building"), {0, 60});
    Seconds(4.5);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 0);
    test::DragBy(Obj("building"), {0, 150});
    EXPECT_TRUE(Until([] { return engine::AudioLog::CountPlayed("crash") == 1; }, 5));
}

// Help raises the building to one height however often it is called: 180 units of a 1920-pixel
// screen, truncated.
TEST_F(Level98Test, Level98sHelpRaisesTheBuildingToOneHeight) {
    struct Case {
        int height;
        float raise;
    };
    for (Case c : {Case{1920, 180}, Case{1080, 101}}) {
        SCOPED_TRACE(c.height);
        engine::Screen::SetResolution(c.height == 1920 ? 1080 : 1920, c.height);
        auto* level = Start();
        const float y0 = BuildingY();
        EXPECT_FLOAT_EQ(level->HelpHeight(), y0 + c.raise);
        for (int call = 0; call < 3; ++call) {
            engine::Task<bool> help = level->GetHelp();
            ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 2));
            EXPECT_NEAR(BuildingY(), y0 + c.raise, 0.01f);
        }
    }
    engine::Screen::SetResolution(1080, 1920);
}

}  // namespace
