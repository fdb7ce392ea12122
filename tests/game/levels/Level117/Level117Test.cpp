#include "game/levels/Level117/Level117.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level117Test : public test::OneLevelTest<Level117> {
protected:
    Level117Test() : OneLevelTest("Level117") {}
    void SwipeLiora() { test::Swipe(Obj("liora/lioraHead"), {200, 0}); }
    void SwipeDorvin() { test::Swipe(Obj("dorvin/dorvinHead"), {-200, 0}); }
};

// Either order: both kissing faces, then the two draw apart, Loki drops in and the level is won.
TEST_F(Level117Test, Level117IsWonBySwipingBothHeadsInEitherOrder) {
    for (bool lioraFirst : {true, false}) {
        SCOPED_TRACE(lioraFirst);
        auto* level = Start();
        const float lioraX = Obj("liora")->transform()->position().x;
        lioraFirst ? SwipeLiora() : SwipeDorvin();
        EXPECT_FALSE(level->IsEnding());
        lioraFirst ? SwipeDorvin() : SwipeLiora();
        Seconds(1.7);
        EXPECT_NEAR(Obj("liora")->transform()->position().x, lioraX - 50, 0.5f);
        EXPECT_TRUE(Shown("liora/lioraHead/lioraFace2") && Shown("dorvin/dorvinHead/dorvinFace2"));
        EXPECT_TRUE(WinScreenWithin(3));
    }
}

// A swiped head takes no second swipe: its kissing face stays and the ending waits for the other.
TEST_F(Level117Test, Level117TakesOneSwipePerHead) {
    auto* level = Start();
    SwipeLiora();
    SwipeLiora();
    Seconds(3);
    EXPECT_TRUE(Shown("liora/lioraHead/lioraFace1"));
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
