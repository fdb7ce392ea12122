/*
 * Plays Level165 from the kitchen through the inventory bar to the finished lemonade, once by hand
 * and once finished by the help. Tapped items become draggables in the bar, and pitcherState
 * follows the pitcher: 0 empty, 1 with water, 2 with lemon juice, 3 handed to Liora. The arrows
 * pan the view, so the tests pan to the side that holds the next target before they use it.
 */
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level165/Level165.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level165Test : public test::OneLevelTest<Level165> {
protected:
    Level165Test() : OneLevelTest("Level165") {}
    void Pan(const char* arrow) {
        test::Tap(Obj(arrow));
        Seconds(1.1);
    }
    // Taps the item in the kitchen; its copy shows in the bar from the next frame on.
    void Take(const char* item) {
        test::Tap(Obj(std::string("bg/") + item));
        Frames(2);
    }
};

TEST_F(Level165Test, Level165IsWonByMakingLemonadeAndHandingItToLiora) {
    auto* level = Start();
    Take("blueFaucet");
    Take("pitcher");
    EXPECT_FALSE(Shown("bg/pitcher"));
    // Slots fill in the order of taking: the faucet, taken first, sits in Slot0 and the pitcher in
    // Slot1. The pitcher goes back to Slot1 after filling, while Slot0 is free again once its item
    // is used up and serves the lemon and then its juice.
    engine::GameObject* faucet = Obj("InventoryBar/Slot0/blueFaucetDraggable");
    engine::GameObject* jug = Obj("InventoryBar/Slot1/pitcherDraggable");
    ASSERT_NE(faucet, nullptr);
    ASSERT_NE(jug, nullptr);
    // Lemonade needs water first, and water needs the faucet.
    DropOn(jug, Obj("bg/liora"));
    EXPECT_EQ(level->pitcherState, 0);
    Pan("arrowRight");
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_FALSE(Shown("arrowRight"));
    DropOn(jug, Obj("bg/water"));
    Seconds(0.5);
    EXPECT_EQ(level->pitcherState, 0);
    DropOn(faucet, Obj("bg/faucet"));
    EXPECT_TRUE(level->blueFaucetPlaced);
    EXPECT_TRUE(Shown("bg/fittedFaucet"));
    Seconds(0.7);
    DropOn(jug, Obj("bg/water"));
    // The state changes with the drop, before the filling has ended.
    EXPECT_EQ(level->pitcherState, 1);
    // It cannot be dragged off while it fills; then it goes back to its slot.
    const engine::Vector3 filling = jug->transform()->position();
    test::DragBy(jug, {-300, 200});
    EXPECT_NEAR(jug->transform()->position().x, filling.x, 1);
    Seconds(3);
    EXPECT_NEAR(jug->transform()->position().x, Obj("InventoryBar/Slot1")->transform()->position().x, 1);
    // The sprite index is one behind the state: state 1 shows pitcherSprites[0], state 2 shows
    // pitcherSprites[1].
    EXPECT_EQ(jug->GetComponent<engine::Image>()->sprite, level->pitcherSprites[0]);

    test::Tap(Obj("bg/cabinetClose"));
    Frames(2);
    EXPECT_FALSE(Shown("bg/cabinetClose"));
    Pan("arrowLeft");
    Take("lemon");
    Pan("arrowRight");
    DropOn(Obj("InventoryBar/Slot0/lemonDraggable"), Obj("bg/squeezer"));
    EXPECT_TRUE(Shown("bg/lemonJuice"));
    Seconds(0.6);
    Take("lemonJuice");
    DropOn(Obj("InventoryBar/Slot0/lemonJuiceDraggable"), jug);
    EXPECT_EQ(level->pitcherState, 2);
    EXPECT_EQ(jug->GetComponent<engine::Image>()->sprite, level->pitcherSprites[1]);
    Seconds(0.6);
    Pan("arrowLeft");
    DropOn(jug, Obj("bg/liora"));
    EXPECT_EQ(level->pitcherState, 3);
    EXPECT_TRUE(Shown("bg/lioraDrinking"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("drink_lemonade"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The help replays every step, also those the player has done.
TEST_F(Level165Test, Level165HelpFinishesAfterThePitcherWasFilled) {
    auto* level = Start();
    Take("blueFaucet");
    Take("pitcher");
    Pan("arrowRight");
    DropOn(Obj("InventoryBar/Slot0/blueFaucetDraggable"), Obj("bg/faucet"));
    Seconds(0.7);
    DropOn(Obj("InventoryBar/Slot1/pitcherDraggable"), Obj("bg/water"));
    // Lets the filling end, so that the help starts with the pitcher back in its slot.
    Seconds(3);
    EXPECT_EQ(level->pitcherState, 1);
    Skip();
    EXPECT_TRUE(WinScreenWithin(30));
    EXPECT_FALSE(SkipForcedTheWin());
    ExpectCleanLog();
}

}  // namespace
