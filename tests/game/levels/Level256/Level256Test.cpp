#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level256/Level256.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level256Test : public test::OneLevelTest<Level256> {
protected:
    Level256Test() : OneLevelTest("Level256") {}
    void Right() {
        test::Tap(Obj("arrowRight"));
        Seconds(1.1);
    }
    void Left() {
        test::Tap(Obj("arrowLeft"));
        Seconds(1.1);
    }
    static engine::GameObject* InBar(int slot, const std::string& item) {
        return engine::GameObject::Find("Canvas/InventoryBar/Slot" + std::to_string(slot) + "/" + item);
    }
};

TEST_F(Level256Test, Level256IsWonByTheCrowbarAndTheKnife) {
    Start();
    test::Tap(Obj("bg/knife"));
    EXPECT_FALSE(Shown("bg/knife"));
    ASSERT_NE(InBar(0, "knifeItem"), nullptr);
    Right();
    test::Tap(Obj("bg/crowbar"));
    ASSERT_NE(InBar(1, "crowbarItem"), nullptr);
    Left();
    DropOn(InBar(1, "crowbarItem"), Obj("bg/barrel"));
    EXPECT_TRUE(Shown("bg/pryingCrowbar"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("barrel_open"), 1);
    Seconds(1.6);
    EXPECT_TRUE(Shown("bg/lidOpen"));
    EXPECT_FALSE(Shown("bg/monkey"));
    Seconds(1);
    EXPECT_TRUE(Shown("bg/monkey"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("boing"), 1);
    Right();
    DropOn(InBar(0, "knifeItem"), Obj("bg/ropeTied"));
    EXPECT_TRUE(Shown("bg/cuttingKnife"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The knife alone wins with the barrel shut: 1.5 s after it reaches the rope the rope falls,
// Vesna smiles, the icon comes and the arrows take no more presses.
TEST_F(Level256Test, Level256IsWonByTheRopeAlone) {
    auto* level = Start();
    test::Tap(Obj("bg/knife"));
    Right();
    DropOn(InBar(0, "knifeItem"), Obj("bg/ropeTied"));
    Seconds(1.2);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.4));
    EXPECT_FALSE(Shown("bg/ropeTied"));
    EXPECT_TRUE(Shown("bg/ropeCut"));
    EXPECT_TRUE(Shown("bg/vesna/vesnaHappy"));
    EXPECT_TRUE(Shown("bg/lidClosed"));
    EXPECT_FALSE(level->arrowLeft->interactable);
    EXPECT_FALSE(level->arrowRight->interactable);
    const float x = level->bg->anchoredPosition().x;
    test::Tap(Obj("arrowLeft"));
    Frames(10);
    EXPECT_FLOAT_EQ(level->bg->anchoredPosition().x, x);
    EXPECT_TRUE(WinScreenWithin(3));
}

// Only one arrow at a time: the right one on the first screen, the left one on the second.
TEST_F(Level256Test, Level256ShowsTheArrowTowardsTheOtherScreen) {
    auto* level = Start();
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
    Right();
    EXPECT_EQ(level->pos, 1);
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_NEAR(level->bg->anchoredPosition().x, level->bgPos2->anchoredPosition().x, 0.5);
    Left();
    EXPECT_EQ(level->pos, 0);
    EXPECT_TRUE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
}

// Each tool works only at its own place: the crowbar at the rope and the knife at the barrel
// do nothing.
TEST_F(Level256Test, Level256sToolsWorkOnlyAtTheirPlace) {
    auto* level = Start();
    test::Tap(Obj("bg/knife"));
    DropOn(InBar(0, "knifeItem"), Obj("bg/barrel"));
    Right();
    test::Tap(Obj("bg/crowbar"));
    DropOn(InBar(1, "crowbarItem"), Obj("bg/ropeTied"));
    Seconds(2);
    EXPECT_FALSE(Shown("bg/pryingCrowbar"));
    EXPECT_FALSE(Shown("bg/cuttingKnife"));
    EXPECT_NE(InBar(0, "knifeItem"), nullptr);
    EXPECT_NE(InBar(1, "crowbarItem"), nullptr);
    EXPECT_FALSE(level->IsEnding());
}

// With both tools already in the bar the solution takes neither again: they keep their slots
// and the level still ends by its own solution.
TEST_F(Level256Test, Level256sHelpLeavesToolsAlreadyTakenInTheirSlots) {
    auto* level = Start();
    test::Tap(Obj("bg/knife"));
    Right();
    test::Tap(Obj("bg/crowbar"));
    EXPECT_TRUE(HelpAnswers(*level, 12));
    EXPECT_NE(InBar(0, "knifeItem"), nullptr);
    EXPECT_NE(InBar(1, "crowbarItem"), nullptr);
    EXPECT_EQ(level->pos, 0);
    EXPECT_EQ(engine::AudioLog::CountPlayed("barrel_open"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
