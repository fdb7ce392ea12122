#include "engine/ui/Image.h"
#include "game/levels/Level73/Level73.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level73Test : public test::OneLevelTest<Level73> {
protected:
    Level73Test() : OneLevelTest("Level73") {}
    Level73* Start() {
        OneLevelTest::Start();
        for (int i = 0; i < 4; ++i) asteroidAt_[i] = test::ScreenPointOf(Obj("asteroid" + std::to_string(i)));
        return level_;
    }
    float Fill() { return level_->beam->fillAmount(); }
    // Carries the black hole over the asteroids given, then lets go.
    void SweepOver(std::initializer_list<int> asteroids) {
        engine::Vector2 at = test::ScreenPointOf(Obj("blackHole"));
        engine::PointerHandle finger = test::Press(at);
        for (int i : asteroids) {
            const engine::Vector2 to = asteroidAt_[i];
            for (int step = 1; step <= 5; ++step) test::MoveTo(finger, at + (to - at) * (step / 5.0f));
            at = to;
        }
        test::Release(finger);
    }
    // Where the asteroids lie; swallowed ones are hidden and can no longer be found.
    engine::Vector2 asteroidAt_[4];
};

// Three asteroids swallowed first, the fourth only once the beam is past 0.6: it is judged
// when the beam reaches it, so the level is still won.
TEST_F(Level73Test, Level73IsWonByClearingTheBeamsPathEvenLate) {
    Start();
    const engine::Vector2 home = test::ScreenPointOf(Obj("blackHole"));
    SweepOver({0, 1, 2});
    for (int i : {0, 1, 2}) EXPECT_FALSE(Shown("asteroid" + std::to_string(i)));
    EXPECT_TRUE(Shown("asteroid3"));
    Seconds(1.2);
    EXPECT_EQ(test::ScreenPointOf(Obj("blackHole")), home);  // released, it glided back
    EXPECT_FALSE(Shown("beam"));

    test::Tap(Obj("asgard"));
    EXPECT_TRUE(level_->isStarted());
    ASSERT_TRUE(Until([&] { return Fill() >= 0.6f; }, 5));
    EXPECT_FALSE(level_->isDone());
    test::Tap(Obj("asgard"));  // a second press changes nothing
    SweepOver({3});
    EXPECT_FALSE(Shown("asteroid3"));
    ASSERT_TRUE(Until([&] { return level_->isDone(); }, 4));
    EXPECT_NEAR(Fill(), 1, 1e-6);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown("crash" + std::to_string(i)));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// 0.003 a physics step: the first asteroid is reached at 0.26, after 87 steps.
TEST_F(Level73Test, Level73IsLostWhenTheBeamReachesAnAsteroid) {
    Start();
    test::Tap(Obj("asgard"));
    ASSERT_TRUE(Until([&] { return level_->isDone(); }, 3));
    EXPECT_NEAR(Fill(), 0.261, 0.002);
    EXPECT_TRUE(Shown("crash0"));
    EXPECT_TRUE(LoseScreenWithin(5));
}

// Two asteroids reached in the same step: the farther one's crash shows.
TEST_F(Level73Test, Level73sBeamCrashesIntoTheFarthestAsteroidItReaches) {
    Start();
    level_->beam->setFillAmount(0.55f);
    test::Tap(Obj("asgard"));
    Frames(3);
    EXPECT_TRUE(level_->isDone());
    EXPECT_TRUE(Shown("crash2"));
    EXPECT_FALSE(Shown("crash0"));
    EXPECT_FALSE(Shown("crash1"));
}

}  // namespace
