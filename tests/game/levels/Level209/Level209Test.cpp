#include "game/levels/Level209/Level209.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level209Test : public test::OneLevelTest<Level209> {
protected:
    Level209Test() : OneLevelTest("Level209") {}
    void Send(const char* blue, const char* to) {
        test::DragTo(Obj(blue), Obj(to));
        Seconds(0.6);
    }
};

// Slime 2 wears the red slime down, slime 3 beats it and survives with one heart; Kenzo then
// beats slime 3 and slime 1: every opponent is gone and the level is won.
TEST_F(Level209Test, Level209IsWonByTheRightFightOrder) {
    auto* level = Start();
    Send("slime2", "redSlime");
    EXPECT_EQ(level->healthRed, 2);
    EXPECT_FALSE(Shown("slime2"));
    EXPECT_FALSE(Shown("redSlime/redHeart2"));
    EXPECT_TRUE(Shown("redSlime/redHeart1"));
    Send("slime3", "redSlime");
    EXPECT_FALSE(Shown("redSlime"));
    EXPECT_EQ(level->health3, 1);
    ASSERT_TRUE(Shown("slime3")) << "the winner fights on";
    EXPECT_FALSE(Shown("slime3/slime3Heart1"));
    Send("slime3", "kenzo");
    EXPECT_EQ(level->healthKenzo, 3);
    EXPECT_FALSE(level->IsEnding());
    Send("slime1", "kenzo");
    EXPECT_EQ(level->healthKenzo, 1);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Slime 2 against Kenzo leaves him one heart; slime 1 then beats him and the level is lost.
TEST_F(Level209Test, Level209IsLostWhenKenzoLosesAFight) {
    auto* level = Start();
    Send("slime2", "kenzo");
    EXPECT_EQ(level->healthKenzo, 1);
    Send("slime1", "kenzo");
    EXPECT_FALSE(Shown("kenzo"));
    EXPECT_EQ(level->health1, 1);
    EXPECT_TRUE(LoseScreenWithin(5));
}

// A tie goes against the blue slime: with as many hearts as the red slime has left, both go.
TEST_F(Level209Test, Level209ATieTakesBothFromTheField) {
    auto* level = Start();
    Send("slime2", "redSlime");
    Send("slime1", "redSlime");
    EXPECT_EQ(level->healthRed, 0);
    EXPECT_FALSE(Shown("redSlime"));
    EXPECT_FALSE(Shown("slime1"));
    EXPECT_FALSE(level->IsEnding()) << "slime 3 is still there";
}

}  // namespace
