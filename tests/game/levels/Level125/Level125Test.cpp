#include "game/levels/Level125/Level125.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level125Test : public test::OneLevelTest<Level125> {
protected:
    Level125Test() : OneLevelTest("Level125") {}
    void SwipeLid() { test::Swipe(Obj("lid"), {-200, 0}); }
};

// The car dragged aside and the lid swiped away: he lands and the level is won.
TEST_F(Level125Test, Level125IsWonByClearingTheLandingPlace) {
    auto* level = Start();
    const float lidX = Obj("lid")->transform()->position().x;
    test::DragBy(Obj("car"), {450, 0});
    SwipeLid();
    Seconds(0.4);
    SwipeLid();
    Seconds(0.4);
    EXPECT_NEAR(Obj("lid")->transform()->position().x, lidX - 600, 0.5f);
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Leaving the car or the lid under him crashes him: the descent stops and the level is lost.
TEST_F(Level125Test, Level125IsLostByLandingOnTheCarOrTheLid) {
    for (bool moveCar : {false, true}) {
        SCOPED_TRACE(moveCar);
        auto* level = Start();
        if (moveCar) test::DragBy(Obj("car"), {450, 0});
        ASSERT_TRUE(Until([&] { return level->HasLost(); }, 6));
        EXPECT_NEAR(Obj("powerman")->transform()->eulerAngles().z, 100, 0.01f);
        EXPECT_TRUE(LoseScreenWithin(3));
    }
}

}  // namespace
