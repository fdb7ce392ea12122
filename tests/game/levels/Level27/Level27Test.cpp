#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/levels/Level27/Level27.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level27Test : public test::LevelPlayTest {
protected:
    Level27* Start() {
        auto* level = Open<Level27>("Level27");
        EXPECT_TRUE(Until([&] { return !level->text1->isPlaying(); }, 8));
        Frames(2);
        return level;
    }
    static std::string Mummy(int k) { return "mummy" + std::to_string(k); }
    // The first mummy on its way that can still be hit, or -1.
    int NextMummy() {
        for (int k = 0; k < 6; ++k) {
            engine::GameObject* m = engine::GameObject::Find("Canvas/" + Mummy(k));
            if (m && m->GetComponent<engine::Collider2D>()->enabled()) return k;
        }
        return -1;
    }
    engine::GameObject* GemItem() { return Find("Canvas/InventoryBar/Slot0/gemItem"); }
};

// Each mummy, as it comes through the doorway, gets the gem dragged onto it from the bar.
TEST_F(Level27Test, Level27IsWonByStoppingSixMummiesWithTheGem) {
    auto* level = Start();
    test::Tap(Obj("gem"));
    EXPECT_TRUE(level->isGemTaken());
    EXPECT_FALSE(Shown("gem"));
    ASSERT_NE(GemItem(), nullptr);
    for (int frame = 0; frame < 60 * 20 && level->count < 6; ++frame) {
        int k = NextMummy();
        if (k < 0) {
            Frames(1);
            continue;
        }
        test::DragTo(GemItem(), Obj(Mummy(k)));
        EXPECT_FALSE(Obj(Mummy(k))->GetComponent<engine::Collider2D>()->enabled());
    }
    EXPECT_TRUE(Until([&] { return level->count == 6; }, 3));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Nothing comes before the gem is taken; after it, the first mummy to reach Liora loses.
TEST_F(Level27Test, Level27IsLostWhenAMummyReachesLiora) {
    auto* level = Start();
    Seconds(12);
    EXPECT_FALSE(level->IsOver());
    EXPECT_FALSE(Shown("mummy0"));
    test::Tap(Obj("gem"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("mummy0"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 9));
    EXPECT_EQ(Obj("mummy0")->transform()->position(), Obj("liora")->transform()->position());
    EXPECT_TRUE(level->HasLost());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// A mummy that arrives while another fades loses; the fading one still counts, even as the
// sixth, and no win follows. Help after the loss answers false.
TEST_F(Level27Test, Level27sSixthStopAfterALossDoesNotWin) {
    auto* level = Start();
    level->count = 5;
    test::Tap(Obj("gem"));
    ASSERT_TRUE(Until([&] { return Shown("mummy1"); }, 3));
    test::DragTo(GemItem(), Obj("mummy1"));
    ASSERT_FALSE(Obj("mummy1")->GetComponent<engine::Collider2D>()->enabled());
    engine::Tweens::Complete(Obj("mummy0"));  // mummy0 arrives now
    EXPECT_TRUE(level->IsOver());
    Seconds(1.1);
    EXPECT_FALSE(Shown("mummy1"));
    EXPECT_EQ(level->count, 6);
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(level->HasLost());
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
