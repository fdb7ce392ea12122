#include <cmath>

#include "engine/input/InputDriver.h"
#include "game/levels/Level111/Level111.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level111Test : public test::OneLevelTest<Level111> {
protected:
    Level111Test() : OneLevelTest("Level111") {}
};

// Leading the giant round a wide oval, faster than he runs, keeps him off for 10 s; he stays
// inside it, clear of the obstacle and the car in the corners.
TEST_F(Level111Test, Level111IsWonByKeepingAwayForTenSeconds) {
    auto* level = Start();
    const engine::Vector2 centre = test::ScreenPointOf(Obj("bulk"));
    std::vector<engine::Vector2> oval;
    constexpr int kPerLap = 64, kLaps = 3;
    for (int i = 0; i <= kPerLap * kLaps; ++i) {
        const float a = -3.14159265f / 2 + i * 2 * 3.14159265f / kPerLap;
        oval.push_back(centre + engine::Vector2{420 * std::cos(a), 550 * std::sin(a)});
    }
    engine::InputDriver().DragPath(oval, 690);  // about 800 units a second
    EXPECT_TRUE(level->done());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Standing still, the hero is caught: the giant closes 250 units a second, and knocks him over.
TEST_F(Level111Test, Level111IsLostWhenTheGiantCatchesTheHero) {
    auto* level = Start();
    Seconds(1.2);
    EXPECT_FALSE(level->done());
    Seconds(0.6);
    EXPECT_TRUE(level->done());
    EXPECT_NEAR(Obj("powerman")->transform()->eulerAngles().z, 90, 0.01f);
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace
