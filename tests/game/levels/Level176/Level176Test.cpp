#include "engine/audio/AudioLog.h"
#include "game/levels/Level176/Level176.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level176Test : public test::OneLevelTest<Level176> {
protected:
    Level176Test() : OneLevelTest("Level176") {}
};

// The cabinet tapped open, the wrench onto the pipe: the crack shows, Dovir shouts 0.3 s later
// and the level is won 2 s after the hit.
TEST_F(Level176Test, Level176IsWonByTheWrenchOnThePipe) {
    auto* level = Start();
    test::Tap(Obj("cabinet"));
    EXPECT_TRUE(Shown("cabinetOpen"));
    EXPECT_FALSE(Shown("cabinet"));
    test::DragTo(Obj("wrench"), Obj("pipe"));
    EXPECT_TRUE(Shown("pipe/crack"));
    EXPECT_FALSE(Shown("wrench"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("dovir_angry"), 0);
    Seconds(0.35);
    EXPECT_EQ(engine::AudioLog::CountPlayed("dovir_angry"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The closed cabinet takes the press meant for the wrench and opens; a wrench dropped elsewhere
// springs back.
TEST_F(Level176Test, Level176sWrenchWaitsInTheCabinet) {
    auto* level = Start();
    const engine::Vector3 home = Obj("wrench")->transform()->position();
    test::DragTo(Obj("wrench"), Obj("pipe"));
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Shown("cabinetOpen"));
    EXPECT_EQ(Obj("wrench")->transform()->position(), home);
    test::DragTo(Obj("wrench"), Obj("dovir"));
    Seconds(1);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_EQ(Obj("wrench")->transform()->position(), home);
}

}  // namespace
