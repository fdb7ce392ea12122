/*
 * Plays the level with simulated fingers and checks both outcomes and the exact limits. A win
 * needs the button dragged into its socket, a tap on it to clear the black cover, and the dial
 * turned into its window before the meter fills. Start has to run first, because it sets the
 * level_ that Snapped reads and opens a fresh scene.
 */
#include <cmath>

#include "engine/ui/Button.h"
#include "game/levels/Level68/Level68.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level68Test : public test::LevelPlayTest {
protected:
    Level68* Start() {
        level_ = Open<Level68>("Level68");
        Frames(2);
        return level_;
    }
    // The socket has taken the button once its component is disabled.
    bool Snapped() { return !level_->button->enabled(); }
    // Turns the dial counter-clockwise from `from` to `to` degrees with a finger on its end.
    void TurnDial(float from, float to) {
        const engine::Vector2 c = test::ScreenPointOf(Obj("arrow"));
        auto at = [&](float deg) {
            // Dial angles count from straight up, so 90 is added to get the angle from the x axis:
            // 0 puts the finger at (0, 120) from the centre, 90 at (-120, 0).
            const float a = (90 + deg) * 3.14159265358979f / 180;
            return c + engine::Vector2{120 * std::cos(a), 120 * std::sin(a)};
        };
        engine::PointerHandle finger = test::Press(at(from));
        test::MoveTo(finger, at(to));
        test::Release(finger);
    }
    void PlugInAndUncover() {
        test::DragTo(Obj("button"), Obj("buttonPos"));
        ASSERT_TRUE(Snapped());
        test::Tap(Obj("button"));
        ASSERT_FALSE(Shown("black"));
    }
    Level68* level_ = nullptr;
};

TEST_F(Level68Test, Level68IsWonByPluggingInTheButtonAndTurningTheDialIntoItsWindow) {
    auto* level = Start();
    test::Tap(Obj("button"));  // loose: not pressable yet
    EXPECT_TRUE(Shown("black"));
    PlugInAndUncover();
    EXPECT_TRUE(level->button->GetComponent<engine::Button>()->interactable);
    TurnDial(0, 40);
    EXPECT_FALSE(level->done);
    // The finger takes the dial at 40, where the last turn left it. 60 lies inside the window, and
    // the dial then settles at 70, midway between 50 and 90.
    TurnDial(40, 60);
    EXPECT_TRUE(level->done);
    EXPECT_NEAR(Obj("arrow")->transform()->eulerAngles().z, 70, 1e-3);
    // Draining, the meter no longer counts.
    Seconds(2.9);
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.2);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(Shown("father/faceWell"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level68Test, Level68IsLostWhenTheMeterFillsAfterSixSeconds) {
    auto* level = Start();
    Seconds(5.9);
    EXPECT_FALSE(level->done);
    Seconds(0.15);
    EXPECT_TRUE(level->done);
    EXPECT_FALSE(level->IsEnded()) << "the loss comes 1 s later";
    Seconds(1);
    EXPECT_TRUE(level->IsEnded());
    EXPECT_TRUE(level->HasLost());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// The window's ends are outside it; the socket takes a drop closer than 50 units.
TEST_F(Level68Test, Level68sDialWindowAndSocketAreStrict) {
    for (float angle : {50.0f, 90.0f, 50.1f, 89.9f}) {
        // Reopened for each angle, so that done from the last angle does not carry over.
        auto* level = Start();
        level->arrow->setAngle(angle);
        Frames(2);
        EXPECT_EQ(level->done, angle != 50 && angle != 90) << angle;
    }
    Start();
    const engine::Vector2 socket = test::ScreenPointOf(Obj("buttonPos"));
    engine::PointerHandle finger = test::Press(Obj("button"));
    test::MoveTo(finger, socket + engine::Vector2{50, 0});
    EXPECT_FALSE(Snapped());
    test::MoveTo(finger, socket + engine::Vector2{49, 0});
    EXPECT_TRUE(Snapped());
    test::Release(finger);
}

}  // namespace
