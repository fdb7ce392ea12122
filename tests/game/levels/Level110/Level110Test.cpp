#include "engine/time/Time.h"
#include "game/levels/Level110/Level110.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level110Test : public test::OneLevelTest<Level110> {
protected:
    Level110Test() : OneLevelTest("Level110") {}
    void SwipeRight() { test::Swipe(Obj("powerman"), {200, 0}); }
    void SwipeLeft() { test::Swipe(Obj("powerman"), {-200, 0}); }
    float Facing() { return Obj("powerman")->transform()->localScale().x; }
};

// The giant punches the left place at 1.5 s, the right one at 4.5 s, and so on; four dodges
// win.
TEST_F(Level110Test, Level110IsWonByDodgingFourPunches) {
    auto* level = Start();
    SwipeRight();
    EXPECT_EQ(Facing(), 1);
    EXPECT_EQ(Obj("powerman")->transform()->position(), Obj("powermanNextPos")->transform()->position());
    for (int punch = 1; punch <= 3; ++punch) {
        ASSERT_TRUE(Until([&] { return level->cnt() == punch; }, 3.2));
        punch % 2 ? SwipeLeft() : SwipeRight();
    }
    ASSERT_TRUE(Until([&] { return level->cnt() == 4; }, 3.2));
    EXPECT_TRUE(level->done());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level110Test, Level110IsLostByStandingStill) {
    auto* level = Start();
    Seconds(1.6);
    EXPECT_TRUE(level->done());
    EXPECT_EQ(level->cnt(), 0);
    EXPECT_TRUE(LoseScreenWithin(4));
}

// While the game is paused the giant waits; it punches within 0.3 s of the pause ending.
TEST_F(Level110Test, Level110sGiantWaitsWhileThePauseLasts) {
    auto* level = Start();
    SwipeRight();
    engine::Time::setTimeScale(0);
    Seconds(3);
    EXPECT_EQ(level->cnt(), 0);
    engine::Time::setTimeScale(1);
    Seconds(0.35);
    EXPECT_EQ(level->cnt(), 1);
}

}  // namespace
