#include "engine/core/RectTransform.h"
#include "game/levels/Level232/Level232.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level232Test : public test::OneLevelTest<Level232> {
protected:
    Level232Test() : OneLevelTest("Level232") {}
    engine::Vector2 DorvinAt() { return Obj("dorvin")->GetComponent<engine::RectTransform>()->anchoredPosition(); }
    float X(const char* path) { return Obj(path)->transform()->position().x; }
    void Stretch() { test::DragBy(Obj("leftSofa"), {X("snapPoint") - X("madame") + 40, 0}, 20); }
    void ExpectBothHappy() {
        EXPECT_TRUE(Shown("liora/lioraHappy"));
        EXPECT_TRUE(Shown("madame/madameHappy"));
        EXPECT_FALSE(Shown("liora/lioraAngry"));
        EXPECT_FALSE(Shown("madame/madameAngry"));
        EXPECT_TRUE(Shown("dorvin/dorvinLeftStrArm"));
        EXPECT_TRUE(Shown("dorvin/dorvinRightStrArm"));
    }
};

TEST_F(Level232Test, Level232IsWonByStretchingTheSofaToLiora) {
    auto* level = Start();
    Stretch();
    Frames(2);
    EXPECT_TRUE(level->IsOver());
    EXPECT_GE(X("madame"), X("snapPoint"));
    ExpectBothHappy();
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Each crossing swaps both moods; two crossings bring back the start.
TEST_F(Level232Test, Level232sCrossingsSwapTheMoods) {
    auto* level = Start();
    const engine::Vector2 start = DorvinAt();
    test::Tap(Obj("dorvin"));
    test::Tap(Obj("dorvin"));  // during the walk: ignored
    Seconds(1.1);
    ASSERT_TRUE(level->withMama());
    EXPECT_TRUE(Shown("madame/madameHappy"));
    EXPECT_TRUE(Shown("liora/lioraAngry"));
    // Beside Madame he goes along with the stretched sofa.
    const float before = X("dorvin");
    const float sofaBefore = X("leftSofa");
    test::DragBy(Obj("leftSofa"), {120, 0}, 10);
    Frames(3);
    EXPECT_GT(X("leftSofa"), sofaBefore + 60);
    EXPECT_NEAR(X("dorvin") - before, X("leftSofa") - sofaBefore, 1);
    test::Tap(Obj("dorvin"));
    Seconds(1.1);
    ASSERT_TRUE(level->withLiora());
    EXPECT_EQ(DorvinAt(), start);
    EXPECT_TRUE(Shown("madame/madameAngry"));
    EXPECT_TRUE(Shown("liora/lioraHappy"));
    // Beside Liora he stays where he is while the sofa moves.
    test::DragBy(Obj("leftSofa"), {60, 0}, 10);
    Frames(3);
    EXPECT_EQ(DorvinAt(), start);
}

// After the win a tap moves nobody, and a walk under way at the win changes no mood.
TEST_F(Level232Test, Level232sWinHoldsWhateverDorvinDoes) {
    Start();
    test::Tap(Obj("dorvin"));
    Frames(3);
    Stretch();
    Frames(2);
    ExpectBothHappy();
    Seconds(1.1);  // the walk ends
    ExpectBothHappy();
    const engine::Vector2 at = DorvinAt();
    test::Tap(Obj("dorvin"));
    Seconds(0.6);
    EXPECT_EQ(DorvinAt(), at);
    ExpectBothHappy();
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
