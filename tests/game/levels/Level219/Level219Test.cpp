#include <vector>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level219/Level219.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level219Test : public test::OneLevelTest<Level219> {
protected:
    Level219Test() : OneLevelTest("Level219") {}
    Level219FallingRocks* Rock(int i) { return Get<Level219FallingRocks>("Canvas/valsteen" + std::to_string(i)); }
    int Falling() {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += Rock(i)->state == Level219FallingRocks::State::Falling;
        return n;
    }
    int FallingRock() {
        for (int i = 0; i < 3; ++i)
            if (Rock(i)->state == Level219FallingRocks::State::Falling) return i;
        return -1;
    }
};

TEST_F(Level219Test, Level219IsWonByBlowingUpEveryPile) {
    auto* level = Start();
    for (int i : {2, 0, 1}) test::Tap(Obj("stapel" + std::to_string(i)));
    ASSERT_TRUE(level->IsOver());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown("valsteen" + std::to_string(i)));
    Seconds(3.2);
    const float x = Obj("charsWalkPoint")->transform()->position().x;
    EXPECT_NEAR(Obj("liora")->transform()->position().x, x, 1);
    EXPECT_NEAR(Obj("liora")->transform()->localScale().x, -1, 1e-3f);
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_EQ(engine::AudioLog::CountPlayed("rock_hit"), 3);
    ExpectCleanLog();
}

// Rocks fall one at a time, 0, 2, 1 and again, each 1.5 s after the last one broke on a pile.
TEST_F(Level219Test, Level219sRocksFallInTheOrderZeroTwoOne) {
    Start();
    std::vector<int> order;
    int last = -1;
    ASSERT_TRUE(Until([&] {
        EXPECT_LE(Falling(), 1);
        const int now = FallingRock();
        if (now >= 0 && now != last) order.push_back(now);
        last = now;
        return order.size() == 6;
    }, 25));
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 0, 2, 1}));
    EXPECT_FALSE(level_->IsOver());
}

// A blown-up pile lets its drop point's rock through to the friend below.
TEST_F(Level219Test, Level219IsLostWhenARockReachesAFriend) {
    auto* level = Start();
    test::Tap(Obj("stapel0"));
    EXPECT_FALSE(Shown("stapel0"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Successive explosions of piles throw their two fragment sets in turn, across piles.
TEST_F(Level219Test, Level219sPilesThrowTheirTwoFragmentSetsInTurn) {
    Start();
    for (int i = 0; i < 2; ++i) {
        const bool second = Level219ObstacleRocks::tempExplosion;
        test::Tap(Obj("stapel" + std::to_string(i)));
        const std::string base = "scherven/pile" + std::to_string(i);
        EXPECT_EQ(Shown(base + "a/f0"), !second) << i;
        EXPECT_EQ(Shown(base + "b/f0"), second) << i;
        EXPECT_NE(Level219ObstacleRocks::tempExplosion, second);
    }
    Seconds(2.1);
    EXPECT_FALSE(Shown("scherven/pile0a/f0"));
    EXPECT_FALSE(Shown("scherven/pile0b/f0"));
}

// The help stops the rocks at once and blows up only the piles still standing.
TEST_F(Level219Test, Level219sHelpBlowsUpOnlyThePilesLeft) {
    auto* level = Start();
    test::Tap(Obj("stapel1"));
    Seconds(1.6);  // rock 0 is in the air
    ASSERT_EQ(FallingRock(), 0);
    engine::Task<bool> help = level->GetHelp();
    Frames(1);
    EXPECT_FALSE(Shown("valsteen0"));
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 4));
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(engine::AudioLog::CountPlayed("rock_hit"), 3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 0);
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
