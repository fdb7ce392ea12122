// The slot machine played with the pointer: pulls that line up the target, and the pay table.
#include "game/meta/minigames/SlotMachine.h"
#include "game/meta/minigames/SlotMachineGroup.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::MiniGamesRewards;
using game::SlotMachine;
using game::SlotMachineGroup;
using Items = SlotMachineGroup::Items;
using R = MiniGamesRewards::Rewards;

class SlotMachineTest : public test::MiniGameTest {
protected:
    SlotMachine* machine() { return Get<SlotMachine>("Screen"); }
    SlotMachineGroup* reel(const std::string& name) { return Get<SlotMachineGroup>("Canvas/" + name); }
    bool PanelShown() { return Get<MiniGamesRewards>("Screen")->showing(); }
};

TEST_F(SlotMachineTest, ATestModePullLinesUpThreeBundlesAndPaysThem) {
    // The seeds vary the draws, while the target set below must still come out. The level is put
    // back to 1 each time so that the rounds start alike.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::InitState(seed);
        game::DataManager::setCurrentLevel(1);
        ASSERT_TRUE(Open("MGG_SlotMachine"));
        // Both fields are set before the tap, because the pull reads them. Coin150 is what three
        // bulbBundle items pay in the table, hence the item expected on the reels.
        machine()->testMode = true;
        machine()->targetReward = R::Coin150;
        int coins = Coins();
        TapObject("Canvas/PullButton");
        // Wait for the reels to start before waiting for them to stop; the flag is also false
        // before the pull, and the second wait would pass at once.
        ASSERT_TRUE(Until([&] { return machine()->machinesGambling; }, 2)) << seed;
        ASSERT_TRUE(Until([&] { return !machine()->machinesGambling; }, 20)) << seed;
        for (const char* r : {"ReelLeft", "ReelCenter", "ReelRight"}) {
            EXPECT_EQ(reel(r)->currentItem, Items::bulbBundle) << seed << " " << r;
            // The reel's own result and the item in socket 2 have to agree, or the player would be
            // paid for something other than what the reel shows.
            EXPECT_EQ(reel(r)->socket(2).currentItem, Items::bulbBundle) << seed << " " << r;
        }
        ASSERT_TRUE(Until([&] { return PanelShown(); }, 2));
        Seconds(0.6);
        EXPECT_EQ(CoinsLanded(), coins + 150) << seed;
        // The machine waits for the next pull once the panel has closed.
        ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
        // The button is not expected back in the very frame the panel closes.
        Seconds(1);
        EXPECT_TRUE(Get<engine::Button>("Canvas/PullButton")->interactable);
    }
}

TEST_F(SlotMachineTest, ThePayLinePaysByTheTable) {
    struct Case {
        Items a, b, c;
        R prize;
    };
    // Three alike pay most, and a pair pays less even when the odd item stands between its two
    // halves. With no paying pair, a bulb gives Coin10 even beside a gem, and a gem without a bulb
    // gives Gem25. Two coals do not count as a pair: with a vergrootglas they pay nothing.
    const Case cases[] = {
        {Items::bulb, Items::bulb, Items::bulb, R::Coin75},
        {Items::bulbBundle, Items::bulbBundle, Items::bulbBundle, R::Coin150},
        {Items::gem, Items::gem, Items::gem, R::Gem100},
        {Items::vergrootglas, Items::vergrootglas, Items::vergrootglas, R::Sale25},
        {Items::coal, Items::coal, Items::coal, R::Coin10},
        {Items::bulb, Items::coal, Items::bulb, R::Coin25},
        {Items::bulbBundle, Items::bulbBundle, Items::gem, R::Coin50},
        {Items::gem, Items::coal, Items::gem, R::Gem50},
        {Items::vergrootglas, Items::vergrootglas, Items::coal, R::Sale10},
        {Items::bulb, Items::gem, Items::coal, R::Coin10},
        {Items::gem, Items::coal, Items::vergrootglas, R::Gem25},
        {Items::coal, Items::coal, Items::vergrootglas, R::None},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotMachine::PrizeOf(c.a, c.b, c.c), c.prize);
    // This is not PrizeOf run backwards: the table pays Gem50 for two gems, yet the lookup gives
    // bulb for it.
    EXPECT_EQ(SlotMachine::GetItemTypeOfReward(R::Coin10), Items::coal);
    EXPECT_EQ(SlotMachine::GetItemTypeOfReward(R::Gem50), Items::bulb);
    // Socket 2 on strip index 0 and a pause of 1 s: the target goes to the last place.
    EXPECT_EQ(SlotMachineGroup::TargetOffset(1, 8), 7);
}

TEST_F(SlotMachineTest, NothingWonReadiesTheMachineAtOnceAndNoAdMeansNoPull) {
    ASSERT_TRUE(Open("MGG_SlotMachine"));
    auto* m = machine();
    // The outcome is written straight into the reels, which skips the spin. These three items are
    // the row of the table that pays None.
    m->leftSlotGroup->currentItem = Items::coal;
    m->centerSlotGroup->currentItem = Items::coal;
    m->rightSlotGroup->currentItem = Items::vergrootglas;
    // Switched off first, as it would be during a pull, so that finding it on below proves
    // CheckResults did it. No frame runs in between, so it happens within the call.
    m->pullButton->interactable = false;
    m->CheckResults();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(m->pullButton->interactable);
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    Seconds(1);
    TapObject("Canvas/PullButton");
    // A paid pull is given the same 2 s to start in the first test, so a pull that slipped through
    // would show by now.
    Seconds(2);
    EXPECT_FALSE(m->machinesGambling);
}

}  // namespace
