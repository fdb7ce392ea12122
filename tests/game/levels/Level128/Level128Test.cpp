#include "game/levels/Level128/Level128.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level128Test : public test::OneLevelTest<Level128> {
protected:
    Level128Test() : OneLevelTest("Level128") {}
    // A tap, then the landing 1.5 s later; a tap in the air does nothing.
    void JumpAndLand() {
        test::Tap(Obj("Ground/bulk"));
        test::Tap(Obj("Ground/bulk"));
        Seconds(1.6);
    }
};

// Three landings crack the ground three stages; a tilt then topples the billboard and Loki.
// Tilts before the third crack, or of exactly 0.5 g, do nothing.
TEST_F(Level128Test, Level128IsWonByThreeJumpsAndATilt) {
    auto* level = Start();
    test::Tilt({0.9f, 0, -0.4f});
    for (int i = 0; i < 2; ++i) JumpAndLand();
    EXPECT_TRUE(Shown("Ground/crack1"));
    EXPECT_FALSE(Shown("Ground/crack2"));
    EXPECT_FALSE(level->done());
    test::Tilt({-0.5f, 0, -0.8f});
    JumpAndLand();
    EXPECT_TRUE(Shown("Ground/crack2"));
    EXPECT_FALSE(level->done()) << "exactly 0.5 g is no tilt";
    test::Tilt({-0.6f, 0, -0.8f});
    EXPECT_TRUE(level->done());
    EXPECT_TRUE(Shown("columns1") && Shown("billboard1"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("loki1"));
    EXPECT_TRUE(WinScreenWithin(3));
    test::Tilt({0, 0, -1});
    ExpectCleanLog();
}

}  // namespace
