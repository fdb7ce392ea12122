/*
 * Plays one bonus level by tapping its scene objects and letting timed waits pass between checks.
 * A gas press sends the cook away for a while, and the winning knife tap falls in that span; the
 * tests cover the span used, the span run out and the level skipped by help. Results are read from
 * which objects show, the saved flags and the player's level counters.
 */
#include "game/families/bonus/Bonus1.h"
#include "game/meta/MapLevelItemBase.h"
#include "game/meta/MapScript.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus1Test : public test::BonusPlayTest {
protected:
    Bonus1* Start() { return PlayFromEntry<Bonus1>(1); }
    void Gas() { test::Tap(Obj("gasButton")); }
    void TapKnife() { test::Tap(Obj("knife2")); }
};

TEST_F(Bonus1Test, IsWonByTheGasAndTheKnifeWhileTheCookLooksAway) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    Gas();
    EXPECT_FALSE(Shown("fire"));
    Seconds(0.6);
    EXPECT_TRUE(Shown("chefDistracted"));
    TapKnife();
    EXPECT_TRUE(level->isKnifeThrown());
    Seconds(2);
    EXPECT_TRUE(Shown("fire"));
    EXPECT_FALSE(Shown("knife"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("chefAngry"));
    // 3.1 s after the knife tap the cook is angry but the cat not yet happy; 1.6 s later it is.
    EXPECT_FALSE(Shown("cat/catHeadHappy"));
    Seconds(1.6);
    EXPECT_TRUE(Shown("cat/catHeadHappy"));
    EXPECT_TRUE(WinScreenWithin(4));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus1")));
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 2);
    ExpectCleanLog();
}

// Nothing is lost by waiting: the knife goes back to the cook and the knob works again; a
// second press during his absence changes nothing.
TEST_F(Bonus1Test, AnUntouchedKnifeReturnsToTheCook) {
    auto* level = Start();
    Gas();
    Seconds(1);
    // Pressed 1 s after the first press, so the checks below fall 2.6 s after that first one.
    Gas();
    Seconds(1.6);
    EXPECT_TRUE(Shown("chef"));
    EXPECT_TRUE(Shown("knife"));
    EXPECT_FALSE(Shown("knife2"));
    EXPECT_FALSE(level->isKnifeThrown());
    Seconds(5);
    EXPECT_EQ(ActiveScene(), "Bonus1");
    Gas();
    Seconds(0.6);
    TapKnife();
    EXPECT_TRUE(WinScreenWithin(6));
}

TEST_F(Bonus1Test, TheHelpButtonSkipsItAndTheMapShowsItSkipped) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level902", 2));
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus1")));
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 2);
    EXPECT_EQ(DataManager::playerData().lastPlayedLevel, 2);
    ASSERT_TRUE(Load("AllLevels"));
    auto* map = Get<MapScript>("Screen");
    EXPECT_EQ(map->NodeAt(1)->state(), MapLevelItemBase::Skipped);
}

}  // namespace
