/*
 * Plays Level21 with simulated taps and drags: once wholly by hand, once by asking the help for
 * step after step, and once with the help making the axe and the player chopping. Start opens the
 * level and fills level_, which the item getters and Help read, so it comes first in each test.
 * Taps on the wood do nothing until isOpeningOver, hence the wait before play by hand.
 */
#include <cmath>

#include "game/levels/Level21/Level21.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level21Test : public test::LevelPlayTest {
protected:
    Level21* Start() {
        level_ = Open<Level21>("Level21");
        return level_;
    }
    engine::GameObject* Wood() { return level_->woodD->gameObject(); }
    engine::GameObject* Metal() { return level_->metalD->gameObject(); }
    engine::GameObject* Axe() { return level_->axeD->gameObject(); }
    // Turned about z, in 0..360.
    float TurnOf(const std::string& path) {
        // Adding 360 before fmod lifts a negative angle into range and leaves others unchanged:
        // -50 becomes 310, while 60 becomes 420 and then 60 again.
        return std::fmod(Obj(path)->transform()->localEulerAngles().z + 360.f, 360.f);
    }
    // Runs one help request to its end. A task still running after `seconds` fails the test and
    // gives false, as Result is read only once the task has completed.
    bool Help(double seconds = 10) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level21* level_ = nullptr;
};

TEST_F(Level21Test, Level21IsWonByMakingAnAxeAndChoppingTheTree) {
    auto* level = Start();
    Seconds(1);
    test::Tap(Obj("wood"));  // before the talk and the wait have ended: nothing
    EXPECT_TRUE(Shown("wood"));
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 15));

    test::Tap(Obj("wood"));
    test::Tap(Obj("metal"));
    EXPECT_FALSE(Shown("wood"));
    EXPECT_FALSE(Shown("metal"));
    EXPECT_TRUE(Wood()->activeInHierarchy());
    EXPECT_TRUE(Metal()->activeInHierarchy());
    // The metal joins only the wood's item.
    test::DragTo(Metal(), Obj("tree1"));
    EXPECT_FALSE(Axe()->activeInHierarchy());
    Seconds(1.1);  // back in its slot
    test::DragTo(Metal(), Wood());
    EXPECT_TRUE(Axe()->activeInHierarchy());
    EXPECT_FALSE(Wood()->activeInHierarchy());
    EXPECT_FALSE(Metal()->activeInHierarchy());

    test::DragTo(Axe(), Obj("tree1"));
    EXPECT_TRUE(level->isChopping());
    EXPECT_FALSE(Axe()->activeInHierarchy());
    EXPECT_TRUE(Shown("axeSwing"));
    EXPECT_TRUE(Shown("tree1"));  // the swing first
    ASSERT_TRUE(Until([&] { return Shown("treeTop"); }, 1));
    // The swing is the scene's own tween, played to its end.
    EXPECT_NEAR(TurnOf("axeSwing"), 310, 0.5);
    EXPECT_FALSE(Shown("tree1"));
    EXPECT_TRUE(Shown("treeBot"));
    ASSERT_TRUE(Until([&] { return Shown("guy2"); }, 1));
    EXPECT_FALSE(Shown("guy"));
    Seconds(0.5);
    EXPECT_NEAR(TurnOf("treeTop"), 60, 0.5);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

TEST_F(Level21Test, Level21sHelpPlaysWoodMetalAxeAndChopFromTheStartThenAnswersFalse) {
    auto* level = Start();
    EXPECT_TRUE(Help());  // during the opening
    EXPECT_TRUE(Wood()->activeInHierarchy());
    EXPECT_FALSE(Shown("wood"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Metal()->activeInHierarchy());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Axe()->activeInHierarchy());
    EXPECT_FALSE(Metal()->activeInHierarchy());
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("tree1"));
    EXPECT_TRUE(Shown("guy2"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
}

// A help asked while the player's chop swings plays no second chop.
TEST_F(Level21Test, Level21sHelpLeavesAChopUnderWayAlone) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 15));
    // Three requests take the wood, take the metal and join them into the axe, so only the chop is
    // left to the player.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Help());
    test::DragTo(Axe(), Obj("tree1"));
    ASSERT_TRUE(level->isChopping());
    // The answer comes while tree1 still stands, so the help refuses at once and does not wait for
    // the swing to end.
    EXPECT_FALSE(Help());
    EXPECT_TRUE(Shown("tree1"));
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
