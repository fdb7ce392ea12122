#include "game/levels/Level114/Level114.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level114Test : public test::OneLevelTest<Level114> {
protected:
    Level114Test() : OneLevelTest("Level114") {}
    void TurnHead(const char* head) { test::Swipe(Obj(head), {200, 0}); }
};

// One finger holds the man while another turns both heads.
TEST_F(Level114Test, Level114IsWonByHoldingTheManAndTurningBothHeads) {
    auto* level = Start();
    engine::PointerHandle man = test::Press(Obj("manMiddle"));
    EXPECT_TRUE(level->manDragged());
    TurnHead("lioraHead");
    EXPECT_TRUE(Shown("lioraHead2"));
    EXPECT_FALSE(level->done());
    TurnHead("dorvinHead");
    EXPECT_TRUE(level->done());
    test::Release(man);
    EXPECT_TRUE(Shown("lioraHead2/face1"));
    Seconds(2.5);
    EXPECT_TRUE(Shown("lioraHead2") && Shown("dorvinHead2")) << "once won the heads stay turned";
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Both heads turned without the man wins nothing until he is taken, while both are still turned.
TEST_F(Level114Test, Level114NeedsTheManTakenWhileBothHeadsAreTurned) {
    auto* level = Start();
    TurnHead("lioraHead");
    TurnHead("dorvinHead");
    Seconds(0.5);
    EXPECT_FALSE(level->done());
    test::Tap(Obj("manMiddle"));
    EXPECT_TRUE(level->done());
}

// A head turns back after 2 s: the second head swiped too late finds the first one back.
TEST_F(Level114Test, Level114TurnsAHeadBackAfterTwoSeconds) {
    auto* level = Start();
    test::Tap(Obj("manMiddle"));
    TurnHead("lioraHead");
    Seconds(2.1);
    EXPECT_FALSE(Shown("lioraHead2"));
    EXPECT_TRUE(Shown("lioraHead"));
    TurnHead("dorvinHead");
    EXPECT_FALSE(level->done());
}

}  // namespace
