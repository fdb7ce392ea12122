#include "engine/audio/AudioLog.h"
#include "game/levels/Level175/Level175.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level175Test : public test::OneLevelTest<Level175> {
protected:
    Level175Test() : OneLevelTest("Level175") {}
};

// Dovir on the obstacle before the jump at 3 s, early or late: Vura bounces off him and over.
TEST_F(Level175Test, Level175IsWonWithDovirOnTheObstacleBeforeTheJump) {
    for (double wait : {0.0, 2.5}) {
        SCOPED_TRACE(wait);
        auto* level = Start();
        Seconds(wait);
        test::DragTo(Obj("dovir"), Obj("obstacle"));
        EXPECT_TRUE(Shown("dovirLying"));
        EXPECT_FALSE(Shown("dovir"));
        ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
        EXPECT_FALSE(level->HasLost());
        EXPECT_TRUE(Shown("dovirLying/dovirFace1"));
        EXPECT_TRUE(WinScreenWithin(4));
    }
    ExpectCleanLog();
}

// Without Dovir she hits the obstacle and the level is lost at once; Dovir arriving after the
// decision still lies down, but the loss stands.
TEST_F(Level175Test, Level175IsLostWithoutTheSpringboard) {
    auto* level = Start();
    Seconds(3.2);
    test::DragTo(Obj("dovir"), Obj("obstacle"));
    EXPECT_TRUE(Shown("dovirLying"));
    ASSERT_TRUE(Until([&] { return level->HasLost(); }, 1.5));
    EXPECT_TRUE(Shown("vura/vuraFace1"));
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
