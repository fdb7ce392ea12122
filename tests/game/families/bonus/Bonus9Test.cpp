/*
 * Plays a level won by one unbroken hold: a tap opens the car, which brings the ignition into
 * reach, and holding that for 8 s makes the vampire flee. Smoke puffs gather under the level
 * object during the hold and go on release, so the tests count them to see whether a press is
 * running, was reset or no longer has effect.
 */
#include "game/families/bonus/Bonus9.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus9Test : public test::BonusPlayTest {
protected:
    Bonus9* Start() { return PlayFromEntry<Bonus9>(17); }
    void OpenCar() { test::Tap(Obj("carClosed")); }
    void HoldIgnition(float seconds) { test::Hold(Obj("carOpen/ignition"), seconds); }
    int PuffsShown() {
        // Counts the level's direct children by name alone, so it gives 0 when no puff exists and
        // doesn't look at whether one is hidden.
        int n = 0;
        for (engine::Transform* child : Obj("Level")->transform()->children()) n += child->gameObject()->name() == "smoke(Clone)";
        return n;
    }
};

TEST_F(Bonus9Test, IsWonByHoldingTheIgnitionForEightSeconds) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    OpenCar();
    EXPECT_FALSE(Shown("carClosed"));
    EXPECT_TRUE(Shown("carOpen"));
    HoldIgnition(8.1f);
    EXPECT_TRUE(level->isFleeing());
    EXPECT_TRUE(Shown("overlay"));
    EXPECT_TRUE(Shown("dracula/body/faceScared"));
    EXPECT_TRUE(WinScreenWithin(5));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus9")));
    ExpectCleanLog();
}

// Each press makes a puff a second, at most one per place; letting go clears them, and the
// next press needs its own full 8 s.
TEST_F(Bonus9Test, LettingGoClearsTheSmokeAndStartsTheEightSecondsAgain) {
    auto* level = Start();
    OpenCar();
    HoldIgnition(0.9f);
    EXPECT_EQ(level->puffs(), 0);
    auto press = test::Press(Obj("carOpen/ignition"));
    Seconds(1.05);
    EXPECT_EQ(PuffsShown(), 1);
    // Now 7.85 s into the press, just short of fleeing. The press is kept open because release
    // would clear the puffs before they could be counted.
    Seconds(6.8);
    EXPECT_EQ(PuffsShown(), 4);
    test::Release(press);
    EXPECT_FALSE(level->isFleeing());
    EXPECT_EQ(PuffsShown(), 0);
    EXPECT_EQ(Obj("carOpen")->transform()->localScale(), engine::Vector3(1, 1, 1));
    // Added to the 7.85 s before it this would pass 8 s, so it shows that no held time carries
    // over.
    HoldIgnition(7.5f);
    EXPECT_FALSE(level->isFleeing());
    HoldIgnition(8.1f);
    EXPECT_TRUE(level->isFleeing());
}

// Once the vampire flees, neither letting go nor pressing again changes the smoke.
TEST_F(Bonus9Test, OnceTheVampireFleesTheIgnitionChangesNothing) {
    auto* level = Start();
    OpenCar();
    auto press = test::Press(Obj("carOpen/ignition"));
    Seconds(8.1);
    ASSERT_TRUE(level->isFleeing());
    int puffs = PuffsShown();
    test::Release(press);
    EXPECT_EQ(PuffsShown(), puffs);
    press = test::Press(Obj("carOpen/ignition"));
    // Longer than the 1 s a puff takes, so a press that still worked would have had time to add
    // one.
    Seconds(1.1);
    EXPECT_EQ(PuffsShown(), puffs);
    test::Release(press);
    EXPECT_TRUE(WinScreenWithin(5));
}

TEST_F(Bonus9Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level910", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus9")));
}

}  // namespace
