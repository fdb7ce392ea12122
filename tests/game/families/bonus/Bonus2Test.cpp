/*
 * Plays a chase in which a monster closes on Kenzo, quickening as it goes, until the hat is
 * dropped on it and Kenzo is tapped out of its path. The tests drive this by drags, taps and
 * waits, then compare positions and speed with values taken earlier. A catch puts the chase back
 * within the same scene instead of leaving it.
 */
#include "engine/core/Transform.h"
#include "game/families/bonus/Bonus2.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus2Test : public test::BonusPlayTest {
protected:
    Bonus2* Start() { return PlayFromEntry<Bonus2>(3); }
    // Onto the monster's middle, where the worn hat sits within reach.
    void HatOnMonster() { test::DragTo(Obj("kenzo/hat"), Obj("monster")); }
    void TapKenzo() { test::Tap(Obj("kenzo")); }
    // Returned by value, so a position kept before a move stays as it was for the later distance
    // check.
    engine::Vector3 MonsterAt() { return Obj("monster")->transform()->position(); }
    engine::Vector3 KenzoAt() { return Obj("kenzo")->transform()->position(); }
};

TEST_F(Bonus2Test, IsWonByTheHatAndKeepingKenzoOutOfTheWay) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    HatOnMonster();
    EXPECT_TRUE(level->isHatDone());
    EXPECT_TRUE(Shown("monster/monsterHat"));
    EXPECT_FALSE(Shown("kenzo/hat"));
    TapKenzo();
    EXPECT_TRUE(Until([&] { return Shown("kenzo/faceHappy"); }, 15));
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(4));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus2")));
    ExpectCleanLog();
}

// The wrong move: the monster reaches Kenzo, the mark shows for 1 s and the chase starts over.
TEST_F(Bonus2Test, AMonsterThatReachesKenzoPutsTheChaseBack) {
    Start();
    engine::Vector3 start = MonsterAt();
    ASSERT_TRUE(Until([&] { return WrongMarkShown(); }, 12));
    Seconds(0.9);
    EXPECT_TRUE(WrongMarkShown());
    Seconds(0.2);
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_LT((MonsterAt() - start).magnitude(), 10);
    // The chase has been running again for about 0.1 s by now: some 6 frames at 0.15 add 0.9 to
    // the speed, hence the margin of 2 and the loose distance above.
    EXPECT_LT(Get<Bonus2>("Canvas/Level")->currentSpeed(), Bonus2::StartSpeed + 2);
    EXPECT_EQ(ActiveScene(), "Bonus2");
}

// 0.15 per frame on the 60 Hz clock: a second adds 9.
TEST_F(Bonus2Test, TheMonsterQuickensEveryFrame) {
    auto* level = Start();
    // Only the gain is measured, so frames already run since the level opened don't matter.
    float before = level->currentSpeed();
    Frames(60);
    EXPECT_NEAR(level->currentSpeed() - before, 60 * Bonus2::SpeedStep, 0.01);
}

TEST_F(Bonus2Test, AHatDroppedAwayAndATapWhileMovingChangeNothing) {
    auto* level = Start();
    test::DragBy(Obj("kenzo/hat"), {0, 400});
    EXPECT_FALSE(level->isHatDone());
    Frames(20);
    EXPECT_TRUE(Shown("kenzo/hat"));
    engine::Vector3 up = Find("Canvas/kenzoPos1")->transform()->position();
    TapKenzo();
    Seconds(0.4);
    // Tapped 0.4 s into the move; 1.1 s after the first tap he must still end at kenzoPos1, not be
    // turned back.
    TapKenzo();
    Seconds(0.7);
    EXPECT_LT((KenzoAt() - up).magnitude(), 1);
}

TEST_F(Bonus2Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level903", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus2")));
    EXPECT_EQ(DataManager::playerData().lastPlayedLevel, 4);
}

}  // namespace
