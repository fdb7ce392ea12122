#include "game/levels/Level134/Level134.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level134Test : public test::OneLevelTest<Level134> {
protected:
    Level134Test() : OneLevelTest("Level134") {}
    // Until the minion has just looked away.
    void UntilLookingAway() {
        ASSERT_TRUE(Until([] { return Shown("minionWatching"); }, 5));
        ASSERT_TRUE(Until([] { return Shown("minionAway"); }, 5));
    }
    void StepWhileAway() {
        UntilLookingAway();
        test::Tap(Obj("dorvin"));
        Seconds(1.3);
    }
};

// Each step taken just after the minion looks away; the box dropped beside its spot stays there,
// on its spot it snaps; the second step then lets Dorvin slip away.
TEST_F(Level134Test, Level134IsWonByStepsWhileTheMinionLooksAwayAndTheBoxOnItsSpot) {
    auto* level = Start();
    StepWhileAway();
    EXPECT_EQ(level->dorvinPos, 1);
    DropOn(Obj("box"), Obj("vura"));
    EXPECT_FALSE(level->boxDone);
    DropOn(Obj("box"), Obj("box3Pos"));
    EXPECT_TRUE(level->boxDone);
    StepWhileAway();
    EXPECT_FALSE(Shown("questionMark"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Seen: a tap while the minion watches, a step begun too late to end before it looks back, or
// the second step with the box not on its spot.
TEST_F(Level134Test, Level134IsLostWhenDorvinIsSeen) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        Start();
        if (way == 0) {
            test::Tap(Obj("dorvin"));
        } else if (way == 1) {
            UntilLookingAway();
            Seconds(1.5);
            test::Tap(Obj("dorvin"));
            Seconds(1);
        } else {
            StepWhileAway();
            StepWhileAway();
        }
        EXPECT_TRUE(Shown("questionMark"));
        EXPECT_TRUE(LoseScreenWithin(3));
    }
}

}  // namespace
