#include "game/levels/Level230/Level230.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level230Test : public test::OneLevelTest<Level230> {
protected:
    Level230Test() : OneLevelTest("Level230") {}
};

// Dropped on Liora, Vura glides on to her place; Dorvin takes his arm, stands the right way
// round and walks to his mother; the win is asked for 1.5 s after the touch.
TEST_F(Level230Test, Level230IsWonByBringingVuraToLiora) {
    auto* level = Start();
    DropOn(Obj("characters/vura"), Obj("lioraTrigger"));
    ASSERT_TRUE(Shown("characters/vura"));
    Seconds(0.55);
    EXPECT_FALSE(Shown("characters/vura"));
    EXPECT_TRUE(Shown("vuraWithLiora"));
    EXPECT_NE(engine::GameObject::Find("Canvas/dorvin/dorvinArm"), nullptr);
    const engine::Vector3 scale = Obj("dorvin")->transform()->localScale();
    EXPECT_NEAR(scale.x, 1, 1e-3f);
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.8);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("dorvinWithMama"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Let go away from Liora, Vura goes back under her own parent, at her own place.
TEST_F(Level230Test, Level230sVuraLetGoElsewhereGoesBackToHerPlace) {
    auto* level = Start();
    const int index = Obj("characters/vura")->transform()->GetSiblingIndex();
    test::DragBy(Obj("characters/vura"), {200, 300});
    Seconds(1.2);
    ASSERT_TRUE(Shown("characters/vura"));
    EXPECT_EQ(Obj("characters/vura")->transform()->GetSiblingIndex(), index);
    EXPECT_FALSE(level->IsOver());
}

TEST_F(Level230Test, Level230sHelpCarriesVuraToLiora) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 3));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
