/*
 * Plays level 101 to both endings. The win turns the girl's arm and then lifts the waiter's
 * cloche, while the loss gives no input at all. Both tests first wait for gameStarted, because the
 * cut-scene runs before it with bg still hidden.
 */
#include <cmath>

#include "game/levels/Level101/Level101.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level101Test : public test::OneLevelTest<Level101> {
protected:
    Level101Test() : OneLevelTest("Level101") {}
    // Checks x only, and both bounds are exclusive.
    bool OnScreen(const char* path) {
        const float x = test::ScreenPointOf(Obj(path)).x;
        return x > 100 && x < 980;
    }
    // Presses the arm near its hand and turns it clockwise about the shoulder.
    void TurnArm(float degrees) {
        // The pivot lies 100 above the arm's own point and the grip 160 below the pivot. Angles
        // start at -90, straight down, and decrease: for 30 degrees the finger moves in steps of
        // 3.75 and ends at -120, about 80 left of the shoulder.
        const engine::Vector2 shoulder = test::ScreenPointOf(Obj("bg/content/girl/girlArm")) + engine::Vector2{0, 100};
        engine::PointerHandle finger = test::Press(shoulder + engine::Vector2{0, -160});
        for (int i = 1; i <= 8; ++i) {
            const float a = (-90 - degrees * i / 8) * 3.14159265f / 180;
            test::MoveTo(finger, shoulder + engine::Vector2{160 * std::cos(a), 160 * std::sin(a)});
        }
        test::Release(finger);
    }
};

TEST_F(Level101Test, Level101IsWonByClearingBothMenFromTheRun) {
    auto* level = Start();
    EXPECT_FALSE(Shown("bg"));
    EXPECT_FALSE(engine::GameObject::Find("CanvasUI/BottomButtons/HelpButton"));  // not during the cut-scene
    ASSERT_TRUE(Until([&] { return level->gameStarted(); }, 10));
    EXPECT_TRUE(Shown("bg"));
    EXPECT_TRUE(engine::GameObject::Find("CanvasUI/BottomButtons/HelpButton"));

    TurnArm(30);
    EXPECT_TRUE(level->armRaised());
    ASSERT_TRUE(Until([&] { return OnScreen("bg/content/waiter/cloche"); }, 4));
    test::DragBy(Obj("bg/content/waiter/cloche"), {0, 100});
    EXPECT_TRUE(Shown("bg/content/man2Away"));
    EXPECT_TRUE(WinScreenWithin(15));
    ExpectCleanLog();
}

TEST_F(Level101Test, Level101IsLostWhenLioraRunsIntoAMan) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->gameStarted(); }, 10));
    EXPECT_TRUE(LoseScreenWithin(10));
}

}  // namespace
