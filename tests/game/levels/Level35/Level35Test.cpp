/*
 * Plugs the three cables of Level35, by dragging and through the help, and checks the plugged
 * picture, the loose stub and the stretched line. A wrong socket and a release in mid-air come
 * first, to show that a failed drag leaves the cable usable for the real one.
 */
#include <cmath>

#include "game/levels/Level35/Level35.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level35Test : public test::LevelPlayTest {
protected:
    Level35* Start() {
        level_ = Open<Level35>("Level35");
        Frames(2);
        return level_;
    }
    Level35* level_ = nullptr;
};

TEST_F(Level35Test, Level35IsWonByPluggingEachCableIntoItsSocket) {
    auto* level = Start();
    // On another cable's socket: nothing; the stub is back after the release.
    test::DragTo(Obj("plug_blue"), Obj("trigred"));
    EXPECT_FALSE(Shown("blueS"));
    EXPECT_TRUE(Shown("blueShort"));
    EXPECT_FALSE(Shown("line_blue"));
    Seconds(1);

    // While dragged the line runs from the root to the plug.
    auto press = test::Press(Obj("plug_red"));
    Frames(2);
    // A point 300 above the blue socket, which keeps the red plug away from it while the line is
    // measured.
    const engine::Vector2 to = test::ScreenPointOf(Obj("trigBlue")) + engine::Vector2{0, 300};
    test::MoveTo(press, to);
    Frames(3);
    EXPECT_FALSE(Shown("redShort"));
    ASSERT_TRUE(Shown("line_red"));
    auto* line = Obj("line_red")->rectTransform();
    auto* plug = Obj("plug_red")->rectTransform();
    // The line must be as long as the distance from root to plug and point along it. With d =
    // (300, 400) the width must be 500 within 1. The cross product of the line's direction and d
    // is 0 when they are parallel, and scaling the tolerance by the length allows the same angle
    // at any distance.
    const engine::Vector2 d = plug->anchoredPosition() - line->anchoredPosition();
    EXPECT_NEAR(line->sizeDelta().x, d.magnitude(), 1);
    EXPECT_NEAR(line->right().x * d.y - line->right().y * d.x, 0, 1e-3 * d.magnitude());
    test::Release(press);
    Frames(2);
    EXPECT_FALSE(Shown("line_red"));
    Seconds(1);

    for (const char* c : {"red", "green", "blue"}) {
        // The blue socket is spelt with a capital, trigBlue, unlike trigred.
        std::string tag = c == std::string("blue") ? "Blue" : c;
        test::DragTo(Obj(std::string("plug_") + c), Obj("trig" + tag));
        Frames(2);
        EXPECT_TRUE(Shown(std::string(c) + "S")) << c;
        EXPECT_FALSE(Shown(std::string("plug_") + c)) << c;
        EXPECT_FALSE(Shown(std::string("line_") + c)) << c;
    }
    EXPECT_EQ(level->count, 3);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Blue, red, green, then false. The second bubble shows 5 s after the first is complete.
TEST_F(Level35Test, Level35sHelpPlugsOneCablePerCall) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return !level->text1->isPlaying(); }, 5));
    Seconds(4.8);
    EXPECT_FALSE(Shown("text2"));
    Seconds(0.3);
    EXPECT_TRUE(Shown("text2"));
    EXPECT_FALSE(Shown("text1"));
    const char* order[] = {"blueS", "redS", "greenS"};
    for (const char* plugged : order) {
        engine::Task<bool> help = level->GetHelp();
        // No frame runs between the call and this check, so the help has to plug its cable within
        // the call itself.
        ASSERT_TRUE(help.IsCompleted());
        EXPECT_TRUE(help.Result());
        EXPECT_TRUE(Shown(plugged)) << plugged;
    }
    engine::Task<bool> fourth = level->GetHelp();
    EXPECT_FALSE(fourth.Result());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
