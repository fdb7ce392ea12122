#include <cmath>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "game/levels/Level205/Level205.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Six obstacles come before each patch of grass.
constexpr int kObstaclesBeforeGrass = 6;

class Level205Test : public test::OneLevelTest<Level205> {
protected:
    Level205Test() : OneLevelTest("Level205") {}
    float X(const std::string& name) { return Obj(name)->transform()->position().x; }
    float Y(const std::string& name) { return Obj(name)->transform()->position().y; }
    int LaneOf(float x) {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (std::abs(x - X("lane" + std::to_string(i))) < std::abs(x - X("lane" + std::to_string(best)))) best = i;
        return best;
    }
    // Swipes Liora lane by lane to `lane`.
    void SwipeTo(int lane) {
        for (int guard = 0; guard < 3 && LaneOf(X("liora")) != lane; ++guard)
            test::Swipe(Obj("swipeArea"), {LaneOf(X("liora")) < lane ? 250.0f : -250.0f, 0});
    }
    // The obstacle rising at Liora's height next, if any, with its lane.
    const char* Coming() {
        const char* next = nullptr;
        float nearest = 1e9f;
        for (const char* o : {"bird", "balloon", "grass"}) {
            const float below = Y("liora") - Y(o);
            if (below > 0 && below < nearest) { nearest = below; next = o; }
        }
        return next;
    }
};

// The player dodges each obstacle into a free lane and steers onto the grass when it comes.
TEST_F(Level205Test, Level205IsWonByDodgingOntoTheGrass) {
    auto* level = Start();
    EXPECT_EQ(level->launches(), 1) << "the first obstacle starts at once";
    ASSERT_TRUE(Until([&] {
        if (level->over) return true;
        if (const char* next = Coming()) {
            const int lane = LaneOf(X(next));
            if (std::string(next) == "grass") SwipeTo(lane);
            else if (LaneOf(X("liora")) == lane) SwipeTo(lane == 1 ? 0 : 1);
        }
        return level->over;
    }, 60));
    EXPECT_TRUE(Shown("lioraOnGrass"));
    EXPECT_GE(level->launches(), kObstaclesBeforeGrass + 1);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Whatever lanes and obstacles the draw gives, six obstacles come before each patch of grass:
// with Liora kept out of their way, the grass sets off as the 7th and the 14th launch.
TEST_F(Level205Test, Level205SendsTheGrassAfterEverySixObstacles) {
    auto* level = Start();
    engine::Transform* liora = Obj("liora")->transform();
    liora->setPosition(liora->position() + engine::Vector3(5000, 0, 0));
    const float start = Y("startPos"), near = std::abs(Y("targetPos") - start) * 0.05f;
    std::vector<int> grassAt;  // the launches so far each time the grass set off
    bool wasAtStart = false;
    Until([&] {
        const bool atStart = std::abs(Y("grass") - start) < near;
        if (atStart && !wasAtStart) grassAt.push_back(level->launches());
        wasAtStart = atStart;
        return grassAt.size() == 2;
    }, 2 * 7 * 3.5 + 2);
    EXPECT_EQ(grassAt, (std::vector<int>{kObstaclesBeforeGrass + 1, 2 * (kObstaclesBeforeGrass + 1)}));
    EXPECT_FALSE(level->over);
}

// Swiping into the first obstacle's lane loses. The stop freezes only this level's motion (a
// tween of the scene's own keeps running) and no obstacle is launched after it.
TEST_F(Level205Test, Level205IsLostByMovingIntoAnObstacle) {
    auto* level = Start();
    auto drift = engine::DOMoveX(Obj("Sky")->transform(), X("Sky") + 50, 30);
    const char* first = Coming();
    ASSERT_NE(first, nullptr);
    SwipeTo(LaneOf(X(first)));
    ASSERT_TRUE(Until([&] { return level->over; }, 4));
    const int launches = level->launches();
    const float frozenAt = Y(first);
    Seconds(0.5);
    EXPECT_EQ(Y(first), frozenAt);
    EXPECT_TRUE(drift.IsPlaying()) << "another tween was stopped too";
    EXPECT_TRUE(LoseScreenWithin(5));
    EXPECT_EQ(launches, 1);
}

}  // namespace
