// Wizard hats played with the pointer: three bought picks, each paid once from its own table.
#include <algorithm>

#include "game/meta/minigames/WizardHats.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::MiniGamesRewards;
using game::WizardHats;
using R = MiniGamesRewards::Rewards;

// Plays the hats screen by tapping it and compares what it pays with the coin and gem balances.
// hats() and PanelShown() look their component up on the Screen object at each call, so no pointer
// is kept between steps. The order of steps matters in the long test: tap, wait for the pick to
// register, wait for the prize panel, compare the balances, then wait for the panel to go before
// the next tap.
class WizardHatsTest : public test::MiniGameTest {
protected:
    WizardHats* hats() { return Get<WizardHats>("Screen"); }
    bool PanelShown() { return Get<MiniGamesRewards>("Screen")->showing(); }
};

TEST_F(WizardHatsTest, ThreeBoughtPicksPayFromTheirTablesThenOnlyContinueRemains) {
    ASSERT_TRUE(Open("MGG_WizardHats"));
    Seconds(1.6);  // the pick buttons pop in
    int coins = Coins(), gems = Gems();
    const int order[] = {2, 0, 1};
    for (int pick = 0; pick < 3; ++pick) {
        int hat = order[pick];
        TapObject("Canvas/Pick" + std::to_string(hat));
        // pickedReward counts the hats opened so far and does not name a hat: it reads 1 after the
        // first tap although that opened hat 2.
        ASSERT_TRUE(Until([&] { return hats()->pickedReward == pick + 1; }, 2));
        R prize = hats()->rewards[hat]->reward;
        // The table goes by the turn, not by the hat. With the order 2, 0, 1 the first tap opens
        // hat 2 but must draw from PrizeTable(0).
        auto table = WizardHats::PrizeTable(pick);
        EXPECT_NE(std::find(table.begin(), table.end(), prize), table.end()) << pick;
        ASSERT_TRUE(Until([&] { return PanelShown(); }, 3));
        Seconds(0.6);
        // The totals run on through all three picks, so a prize paid twice or not at all breaks
        // the exact comparison below.
        coins += MiniGamesRewards::CoinsOf(prize);
        gems += MiniGamesRewards::GemsOf(prize);
        EXPECT_EQ(CoinsLanded(), coins);
        EXPECT_EQ(Gems(), gems);
        ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
    }
    Seconds(0.6);
    // The buttons are told apart by their scale: 1 is fully popped in, 0 is shrunk out of sight.
    EXPECT_NEAR(Find("Canvas/ContinueButton")->transform()->localScale().x, 1, 1e-3);
    EXPECT_NEAR(Find("Canvas/SkipButton")->transform()->localScale().x, 0, 1e-3);
    TapObject("Canvas/ContinueButton");
    EXPECT_TRUE(LeftForNextLevel());
    EXPECT_EQ(test::AdStandIns::RewardedShown(), 3);
}

TEST_F(WizardHatsTest, TheTablesDrawOnlyTheirPrizes) {
    const std::vector<R> allowed[] = {{R::Coin25, R::Gem25}, {R::Coin50, R::Coin25, R::Gem50},
                                      {R::Coin75, R::Coin50, R::Coin100, R::Gem100}};
    for (int pick = 0; pick < 3; ++pick) {
        auto table = WizardHats::PrizeTable(pick);
        EXPECT_EQ(table.size(), pick == 0 ? 2u : pick == 1 ? 10u : 20u);
        for (R r : table) EXPECT_NE(std::find(allowed[pick].begin(), allowed[pick].end(), r), allowed[pick].end());
    }
    auto third = WizardHats::PrizeTable(2);
    // Repeated entries give a prize its share of the table: 10 of the 20 are Coin75 and 2 are
    // Gem100, which leaves 8 for Coin50 and Coin100 together.
    EXPECT_EQ(std::count(third.begin(), third.end(), R::Coin75), 10);
    EXPECT_EQ(std::count(third.begin(), third.end(), R::Gem100), 2);
}

TEST_F(WizardHatsTest, WithoutAWatchedAdNoHatOpensAndSkipLeaves) {
    test::AdStandIns::SetRewardEarned(false);
    ASSERT_TRUE(Open("MGG_WizardHats"));
    Seconds(2.5);
    TapObject("Canvas/Pick1");
    Seconds(2);
    EXPECT_EQ(hats()->pickedReward, 0);
    EXPECT_FALSE(PanelShown());
    TapObject("Canvas/SkipButton");
    EXPECT_TRUE(LeftForNextLevel());
}

}  // namespace
