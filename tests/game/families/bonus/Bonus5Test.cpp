#include "engine/core/Transform.h"
#include "game/families/bonus/Bonus5.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus5Test : public test::BonusPlayTest {
protected:
    Bonus5* Start() { return PlayFromEntry<Bonus5>(9); }
    engine::GameObject* Potion(int i) { return Obj("potion" + std::to_string(i)); }
    // Drops potion `d` on potion `t` and waits out the pouring and the shake after it.
    void PourInto(int d, int t) {
        test::DragTo(Potion(d), Potion(t));
        Seconds(1.6);
    }
    std::string Liquid(int i) { return Get<engine::Image>("Canvas/potion" + std::to_string(i) + "/liquid")->sprite.name; }
    bool Explosion() { return Shown("Level/explosion(Clone)"); }
};

// Either potion of a pair may be the one dropped: it disappears, the other takes the mix.
TEST_F(Bonus5Test, IsWonByPouringInTheOneRightOrder) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    PourInto(2, 4);
    EXPECT_FALSE(Shown("potion2"));
    EXPECT_EQ(Liquid(4), "gray");
    PourInto(3, 4);
    PourInto(4, 1);
    EXPECT_FALSE(Shown("potion4"));
    EXPECT_EQ(Liquid(1), "gray");
    EXPECT_EQ(level->stage(), 3);
    PourInto(0, 1);
    EXPECT_EQ(Liquid(1), "goldenrod");
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(4));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus5")));
    ExpectCleanLog();
}

// A pairing out of order explodes both potions; after 1 s every potion stands again in its
// own colour and the first stage is to be done once more.
TEST_F(Bonus5Test, AWrongPairingExplodesAndPutsEveryPotionBack) {
    auto* level = Start();
    engine::Vector3 start1 = Potion(1)->transform()->position();
    PourInto(2, 4);
    test::DragTo(Potion(1), Potion(4));
    Seconds(1.05);
    EXPECT_TRUE(Explosion());
    EXPECT_TRUE(WrongMarkShown());
    EXPECT_FALSE(Shown("potion1"));
    EXPECT_FALSE(Shown("potion4"));
    Seconds(0.5);
    EXPECT_FALSE(Explosion());
    Seconds(1.6);
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_EQ(level->stage(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown("potion" + std::to_string(i))) << i;
    EXPECT_EQ(Liquid(4), "darkorange");
    EXPECT_LT((Potion(1)->transform()->position() - start1).magnitude(), 1);
    EXPECT_NEAR(Potion(1)->transform()->eulerAngles().z, 0, 0.01);
    PourInto(3, 4);  // no longer the next stage
    EXPECT_TRUE(WrongMarkShown());
    EXPECT_EQ(ActiveScene(), "Bonus5");
}

// Dropped away from every potion it slides back; dropped where two lie within reach it pours
// into the one with the lower index (here 3, the wrong partner, not 4).
TEST_F(Bonus5Test, TheDropFindsTheLowestPotionWithinReach) {
    auto* level = Start();
    engine::Vector3 start0 = Potion(0)->transform()->position();
    test::DragBy(Potion(0), {0, 400});
    Seconds(1.1);
    EXPECT_LT((Potion(0)->transform()->position() - start0).magnitude(), 1);
    EXPECT_FALSE(WrongMarkShown());

    engine::Vector3 four = Potion(4)->transform()->position();
    Potion(3)->transform()->setPosition(four + engine::Vector3(60, 0, 0));
    test::DragTo(Potion(2), test::ScreenPointOf(Potion(4)) + engine::Vector2(30, 0));
    Seconds(1.05);
    EXPECT_TRUE(WrongMarkShown());
    EXPECT_EQ(level->stage(), 0);
}

TEST_F(Bonus5Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level906", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus5")));
}

}  // namespace
