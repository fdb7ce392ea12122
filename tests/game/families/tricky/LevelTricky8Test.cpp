#include "game/families/tricky/LevelTricky8.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky8Test : public test::LevelPlayTest {
protected:
    LevelTricky8* Start() { return Open<LevelTricky8>("LevelTricky8"); }
    float MarkY() { return Obj("target")->rectTransform()->anchoredPosition().y; }
    // Waits for the mark to sweep into [low, high] on its way up, then taps the shoot button.
    void ShootWithMarkBetween(float low, float high) {
        float last = MarkY();
        ASSERT_TRUE(Until([&] {
            float y = MarkY();
            bool rising = y > last;
            last = y;
            return rising && y >= low && y <= high;
        }, 10));
        test::Tap(Obj("shootBtn"));
    }
    engine::Vector3 StoneAt() { return Obj("stone")->transform()->position(); }
    engine::Vector3 StartAt() { return Obj("bulletPosition")->transform()->position(); }
};

// A throw that hits no rock flies past the mark and is back 1.5 s later; the button waits
// for it. One aimed at the second rock bounces on to the imp.
TEST_F(LevelTricky8Test, IsWonByAThrowTimedToHitTheSecondRock) {
    auto* level = Start();
    ShootWithMarkBetween(-500, -420);
    auto* button = Get<ButtonExtended>("Canvas/shootBtn");
    EXPECT_FALSE(button->interactable);
    Seconds(1.3);
    EXPECT_GT((StoneAt() - StartAt()).magnitude(), 1500);
    test::Tap(Obj("shootBtn"));  // ignored while the stone is out
    Seconds(0.3);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(StoneAt(), StartAt());
    EXPECT_FALSE(level->IsEnding());

    ShootWithMarkBetween(400, 520);
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 1.5));
    EXPECT_FALSE(Shown("stone"));
    float markY = MarkY();
    Seconds(0.5);
    EXPECT_EQ(MarkY(), markY);  // the sweep stopped with the fall
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

TEST_F(LevelTricky8Test, TheFirstRockSendsTheStoneAway) {
    auto* level = Start();
    ShootWithMarkBetween(-340, -220);
    Seconds(1.4);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_GT((StoneAt() - Obj("rock1")->transform()->position()).magnitude(), 300);
}

}  // namespace
