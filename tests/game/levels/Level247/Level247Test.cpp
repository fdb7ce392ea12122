/*
 * Checks the wind in two states: gusts that drift and fade in a repeating cycle, and the stillness
 * after the hole is dropped in the middle, which wins at once.
 */
#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level247/Level247.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level247Test : public test::OneLevelTest<Level247> {
protected:
    Level247Test() : OneLevelTest("Level247") {}
    float WindAlpha() { return Get<engine::Image>("Canvas/gustLeft/windLeftPic")->color().a; }
    float GustX() { return Obj("gustLeft")->transform()->localPosition().x; }
};

// The gusts fade out over a second and start again from their place and full opacity.
TEST_F(Level247Test, Level247sGustsBlowAgainEverySecond) {
    Start();
    const float startX = -470;
    // At 0.45 s the first gust is about half faded and past x = -410. The next wait brings the
    // time to 1.15 s, some 0.15 s into the second gust: nearly opaque again and still short of x =
    // -350.
    Seconds(0.45);
    EXPECT_GT(WindAlpha(), 0.05f);
    EXPECT_LT(WindAlpha(), 0.6f);
    EXPECT_GT(GustX(), startX + 60);
    Seconds(0.7);
    EXPECT_GT(WindAlpha(), 0.6f);
    EXPECT_LT(GustX(), startX + 120);
}

TEST_F(Level247Test, Level247IsWonAtOnceByTheHoleInTheMiddle) {
    Start();
    DropOn(Obj("hole"), Obj("holeSpot"));
    EXPECT_TRUE(Shown("holePlaced"));
    EXPECT_TRUE(Shown("gustMid"));
    EXPECT_TRUE(Shown("windStill"));
    EXPECT_FALSE(Shown("gustLeft/windLeftPic"));
    EXPECT_TRUE(Shown("man/Face2"));
    EXPECT_TRUE(Shown("liora/Face2"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("puff"), 1);
    // An equal x half a second later shows that the drift has stopped.
    const float x = GustX();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(GustX(), x);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
