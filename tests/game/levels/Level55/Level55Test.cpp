#include "game/levels/Level55/Level55.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level55Test : public test::OneLevelTest<Level55> {
protected:
    Level55Test() : OneLevelTest("Level55") {}
    engine::GameObject* Spell() { return engine::GameObject::Find("Canvas/Level/spell(Clone)"); }
};

// Out of the line of fire: the first spell cracks the glass, the second breaks it.
TEST_F(Level55Test, Level55IsWonByStandingAsideWhileTwoSpellsBreakTheGlass) {
    auto* level = Start();
    test::DragBy(Obj("liora"), {-350, 0});
    ASSERT_TRUE(Until([&] { return Shown("crack"); }, 10));
    EXPECT_EQ(level->SpellsCast(), 1);
    EXPECT_EQ(Spell(), nullptr);  // the cracking spell is gone
    EXPECT_FALSE(level->over);
    ASSERT_TRUE(Until([&] { return level->over; }, 10));
    EXPECT_EQ(level->SpellsCast(), 2);
    EXPECT_FALSE(Shown("crack"));
    EXPECT_FALSE(Shown("Case"));
    EXPECT_TRUE(Shown("Shards"));
    EXPECT_TRUE(Shown("Level/gem"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// Where she stands the first spell knocks her down; it stays where it stopped.
TEST_F(Level55Test, Level55IsLostWhenASpellHitsHer) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->over; }, 10));
    ASSERT_NE(Spell(), nullptr);
    const auto at = Spell()->rectTransform()->anchoredPosition();
    Seconds(0.5);
    ASSERT_NE(Spell(), nullptr);
    EXPECT_EQ(Spell()->rectTransform()->anchoredPosition(), at);
    EXPECT_FALSE(Shown("crack"));
    EXPECT_TRUE(LoseScreenWithin(5));
}

// Her size follows her height, held within 0.25 (high) and 0.5 (low).
TEST_F(Level55Test, Level55ScalesLioraByHerHeight) {
    auto* level = Start();
    const struct {
        float y, scale;
    } cases[] = {{600, 0.25f}, {415, 0.25f}, {-20.5f, 0.375f}, {-456, 0.5f}, {-800, 0.5f}};
    for (const auto& c : cases) {
        level->liora->setAnchoredPosition({0, c.y});
        Frames(1);
        EXPECT_NEAR(level->liora->localScale().x, c.scale, 1e-4) << "at y " << c.y;
    }
}

}  // namespace
