// Kick the chest played with the pointer: five bought kicks, each burst paid once; the fifth opens it.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/meta/minigames/KickTheChest.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::KickTheChest;
using game::MiniGamesRewards;
using R = MiniGamesRewards::Rewards;

class KickTheChestTest : public test::MiniGameTest {
protected:
    KickTheChest* chest() { return Get<KickTheChest>("Screen"); }
    bool PanelShown() { return Get<MiniGamesRewards>("Screen")->showing(); }
    bool ChestIn(const char* state) {
        return Get<engine::Animator>("Canvas/Chest")->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(KickTheChestTest, FiveKicksEachPayOneBurstAndTheLastOpensTheChest) {
    ASSERT_TRUE(Open("MGG_KickTheChest"));
    int coins = Coins(), gems = Gems(), hundreds = 0;
    for (int kick = 1; kick <= 5; ++kick) {
        TapObject("Canvas/KickButton");
        // The fifth kick must reach ChestOpened while kicks one to four reach ChestKicked, so the
        // awaited state also proves that the chest opens neither early nor late.
        ASSERT_TRUE(Until([&] { return ChestIn(kick == 5 ? "ChestOpened" : "ChestKicked"); }, 2)) << kick;
        ASSERT_TRUE(Until([&] { return PanelShown(); }, 3)) << kick;
        // The gem balance below is read without a wait of its own, and CoinsLanded returns at once
        // when no award is running. This pause gives the payout time to begin before either is
        // read.
        Seconds(0.6);
        R prize = chest()->reward;
        hundreds += prize == R::Coin100;
        coins += MiniGamesRewards::CoinsOf(prize);
        gems += MiniGamesRewards::GemsOf(prize);
        EXPECT_EQ(CoinsLanded(), coins) << kick;
        EXPECT_EQ(Gems(), gems) << kick;
        ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
        Seconds(0.6);
    }
    EXPECT_LE(hundreds, 1);
    // A scale near 1 shows the button has finished growing in by the time it is tapped.
    EXPECT_NEAR(Find("Canvas/ContinueButton")->transform()->localScale().x, 1, 1e-3);
    TapObject("Canvas/ContinueButton");
    EXPECT_TRUE(LeftForNextLevel());
}

TEST_F(KickTheChestTest, TheHundredCoinsComeOnceAVisit) {
    ASSERT_TRUE(Open("MGG_KickTheChest"));
    auto* c = chest();
    // The weight of 1 makes the first draw certain. That draw takes Coin100 out of the list, which
    // leaves one entry for the second draw.
    c->rewards = {{R::Coin100, 1}, {R::Coin25, 0}};
    EXPECT_EQ(c->SelectRandomReward(), R::Coin100);
    EXPECT_EQ(c->SelectRandomReward(), R::Coin25);  // only a zero weight is left: the first entry
    EXPECT_EQ(c->rewards.size(), 1u);
}

TEST_F(KickTheChestTest, AKickWithoutAnAdDoesNothing) {
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    ASSERT_TRUE(Open("MGG_KickTheChest"));
    TapObject("Canvas/KickButton");
    Seconds(2);
    EXPECT_EQ(chest()->rewardCount, 0);
    EXPECT_TRUE(ChestIn("Idle"));
}

}  // namespace
