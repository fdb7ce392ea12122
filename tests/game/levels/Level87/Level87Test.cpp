/*
 * Plays the level to its win: a gun let go at the other gun's place stays loose and can be dragged
 * again, while one let go at its own place lands exactly on it. A tap on drac fires, and the same
 * tap is tried first with one gun placed and then with both.
 */
#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level87/Level87.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level87Test : public test::OneLevelTest<Level87> {
protected:
    Level87Test() : OneLevelTest("Level87") {}
    float ThorX() { return Obj("thor")->transform()->position().x; }
};

TEST_F(Level87Test, Level87IsWonByBouncingTheShotOffBothGuns) {
    auto* level = Start();
    test::DragTo(Obj("gun1"), Obj("gun2Pos"));  // not its place
    EXPECT_FALSE(level->gun1Done());
    EXPECT_TRUE(Obj("gun1")->GetComponent<DraggableItem>()->enabled());
    test::DragTo(Obj("gun1"), Obj("gun1Pos"));
    EXPECT_TRUE(level->gun1Done());
    EXPECT_EQ(Obj("gun1")->transform()->position(), Obj("gun1Pos")->transform()->position());

    // One gun is not enough: the shot flies up, and Thor steps aside and back.
    const float x = ThorX();
    test::Tap(Obj("drac"));
    // After 1 s thor is at the far end of his step, 300 along x; 1.2 s later he is back where he
    // began.
    Seconds(1);
    EXPECT_NEAR(ThorX(), x + 300, 1);
    Seconds(1.2);
    EXPECT_NEAR(ThorX(), x, 1);
    EXPECT_FALSE(Shown("bullet"));
    EXPECT_FALSE(level->IsEnding());

    test::DragTo(Obj("gun2"), Obj("gun2Pos"));
    EXPECT_TRUE(level->gun2Done());
    test::Tap(Obj("drac"));
    Seconds(1.6);
    // This total takes in both taps on drac, not the winning shot alone.
    EXPECT_EQ(engine::AudioLog::CountPlayed("spell_shot"), 4);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
