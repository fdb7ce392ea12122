#include "game/families/bonus/Bonus4.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus4Test : public test::BonusPlayTest {
protected:
    Bonus4* Start() { return PlayFromEntry<Bonus4>(7); }
    // Toward a side: right (0), bottom (1), left (2), top (3).
    void Face(int side) {
        static const char* ships[] = {"shipRight", "shipBottom", "shipLeft", "shipTop"};
        static const engine::Vector2 toward[] = {{150, 0}, {0, -150}, {-150, 0}, {0, 150}};
        for (const char* ship : ships)
            if (engine::GameObject* shown = engine::GameObject::Find(std::string("Canvas/") + ship)) return test::Swipe(shown, toward[side]);
    }
};

// Each wave sets off 3.7 s after the one before and takes 1.5 s to reach the ship.
TEST_F(Bonus4Test, IsWonByFacingEveryWave) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    for (int side : {3, 1, 0, 0, 2, 1}) {
        Seconds(3.7);
        Face(side);
    }
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Bonus4Test, FacingASideSetsTheSeasCourse) {
    auto* level = Start();
    for (auto [side, speed] : {std::pair{2, 100.0f}, {3, 0.0f}, {0, -100.0f}, {1, 0.0f}}) {
        Face(side);
        EXPECT_EQ(level->seaSpeed(), speed) << side;
    }
    Face(1);  // the ship's own side: nothing
    EXPECT_TRUE(Shown("shipBottom"));
}

// A wave side-on starts the whole storm over, the ship facing right again.
TEST_F(Bonus4Test, AWaveSideOnStartsTheStormOver) {
    Start();
    Seconds(3.7);
    Face(0);
    ASSERT_TRUE(Until([&] { return WrongMarkShown(); }, 3));
    Seconds(1.1);
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(Shown("shipRight"));
    for (int side : {3, 1, 0, 0, 2, 1}) {
        Seconds(3.7);
        Face(side);
    }
    EXPECT_TRUE(WinScreenWithin(6));
}

TEST_F(Bonus4Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level905", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus4")));
}

}  // namespace
