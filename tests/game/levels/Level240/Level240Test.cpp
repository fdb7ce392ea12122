#include "engine/tween/TransformTweens.h"
#include "game/levels/Level240/Level240.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level240Test : public test::OneLevelTest<Level240> {
protected:
    Level240Test() : OneLevelTest("Level240") {}
    void CloudIn(int i) { DropOn(Obj("cloud" + std::to_string(i)), Obj("planeGroup/plane")); }
    float Tilt() { return Obj("planeGroup/plane")->transform()->localEulerAngles().z; }
};

TEST_F(Level240Test, Level240IsWonByThreeHeldClouds) {
    auto* level = Start();
    CloudIn(0);
    Seconds(0.55);
    EXPECT_NEAR(Tilt(), 15, 0.1);
    CloudIn(1);
    CloudIn(2);
    Seconds(0.55);
    EXPECT_EQ(level->corrections(), 3);
    EXPECT_NEAR(Tilt(), 45, 0.1);
    // A fourth cloud passes through without effect.
    CloudIn(3);
    EXPECT_EQ(level->corrections(), 3);
    EXPECT_FALSE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

// Fewer than three held clouds crash the plane when the five seconds are up; a cloud that
// merely drifts into the plane does not count.
TEST_F(Level240Test, Level240IsLostWithFewerThanThreeHeldClouds) {
    auto* level = Start();
    CloudIn(0);
    CloudIn(1);
    engine::DOMove(Obj("cloud2")->transform(), Obj("planeGroup/plane/planeTarget")->transform()->position(), 0.3f);
    Seconds(0.5);
    EXPECT_EQ(level->corrections(), 2);
    EXPECT_TRUE(Until([&] { return Shown("planeGroup/crashedPlane"); }, 5));
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Shown("planeGroup/plane"));
    EXPECT_TRUE(LoseScreenWithin(4));
}

// The solution carries the nearest clouds in; once the flight is over it moves nothing.
TEST_F(Level240Test, Level240sSolutionStopsOnceTheFlightIsOver) {
    auto* level = Start();
    EXPECT_TRUE(Until([&] { return level->IsOver(); }, 6));
    std::vector<engine::Vector3> clouds;
    for (int i = 0; i < 5; ++i) clouds.push_back(Obj("cloud" + std::to_string(i))->transform()->position());
    EXPECT_TRUE(HelpAnswers(*level, 0.5));
    Frames(5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Obj("cloud" + std::to_string(i))->transform()->position(), clouds[i]) << i;
    EXPECT_TRUE(LoseScreenWithin(4));
}

TEST_F(Level240Test, Level240sSolutionCarriesThreeClouds) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 4));
    EXPECT_EQ(level->corrections(), 3);
    EXPECT_TRUE(WinScreenWithin(8));
}

}  // namespace
