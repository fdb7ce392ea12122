// The tricky clown played with the pointer: the shuffle, and picks that pay the cup at the place.
#include <cmath>
#include <string>

#include "engine/io/Application.h"
#include "game/meta/minigames/TrickyClown.h"
#include "game/meta/minigames/TrickyClownCup.h"
#include "game/services/NetworkPopup.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::MiniGamesRewards;
using game::TrickyClown;

class TrickyClownTest : public test::MiniGameTest {
protected:
    TrickyClown* clown() { return Get<TrickyClown>("Screen"); }
    bool PanelShown() { return Get<MiniGamesRewards>("Screen")->showing(); }
    // Opening and shuffle: the pick buttons are up.
    void WaitForPicks() {
        auto* pick = clown()->pickButtons[0]->gameObject();
        ASSERT_TRUE(Until([&] { return pick->activeSelf(); }, 8));
        Seconds(1);
    }
    float PlaceX(int k) { return Find("Canvas/Pick" + std::to_string(k))->transform()->position().x; }
};

TEST_F(TrickyClownTest, EveryPickPaysTheCupStandingAtThatPlace) {
    ASSERT_TRUE(Open("MGG_TrickyClown"));
    Frames(1);
    // Under the raised cups every label says what its own cup pays.
    for (int k = 0; k < 3; ++k) {
        game::TrickyClownCup* cup = clown()->cups[k].get();
        engine::Text* label = cup->prizeLabel.tryGet();
        ASSERT_NE(label, nullptr) << k;
        EXPECT_TRUE(label->gameObject()->activeInHierarchy()) << k;
        EXPECT_EQ(label->text(), MiniGamesRewards::TagOf(cup->reward)) << k;
        EXPECT_NEAR(label->transform()->position().x, cup->transform()->position().x, 1) << k;
    }
    WaitForPicks();
    EXPECT_EQ(clown()->swaps(), 5);
    // The table names the cup that really stands at each place; the cups put down hide their
    // prizes until one is lifted.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(clown()->cups[k]->transform()->position().x, PlaceX(k), 1) << k;
        EXPECT_FALSE(clown()->cups[k]->prizeLabel->gameObject()->activeInHierarchy()) << k;
    }
    int coins = Coins(), gems = Gems();
    for (int place : {1, 2, 0}) {
        MiniGamesRewards::Rewards expected = clown()->cups[place]->reward;
        TapObject("Canvas/Pick" + std::to_string(place));
        ASSERT_TRUE(Until([&] { return PanelShown(); }, 3));
        Seconds(0.6);
        // The label under the lifted cup reads what lands in the counter.
        engine::Text* label = clown()->cups[place]->prizeLabel.tryGet();
        EXPECT_TRUE(label->gameObject()->activeInHierarchy());
        EXPECT_NEAR(label->transform()->position().x, PlaceX(place), 1);
        int paidCoins = CoinsLanded() - coins, paidGems = Gems() - gems;
        EXPECT_EQ(label->text(), paidCoins ? "+" + std::to_string(paidCoins) + "<sprite name=coin>"
                                           : "+" + std::to_string(paidGems) + "<sprite name=gem>");
        coins += MiniGamesRewards::CoinsOf(expected);
        gems += MiniGamesRewards::GemsOf(expected);
        EXPECT_EQ(CoinsLanded(), coins);
        EXPECT_EQ(Gems(), gems);
        EXPECT_FALSE(clown()->continueButton->gameObject()->activeSelf());
        ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
    }
    Seconds(0.6);
    EXPECT_NEAR(Find("Canvas/SkipButton")->transform()->localScale().x, 0, 1e-3);
    TapObject("Canvas/ContinueButton");
    EXPECT_TRUE(LeftForNextLevel());
}

TEST_F(TrickyClownTest, ThePlaceTableStaysTrueWhenASwapCutsAnotherShort) {
    ASSERT_TRUE(Open("MGG_TrickyClown"));
    WaitForPicks();
    auto* c = clown();
    c->moveDuration = 1;
    game::TrickyClownCup* first = c->cups[0].get();
    c->ChangeCups(0, 1);
    Seconds(c->moveDuration / 2);
    // The cup on its way to place 1 is stopped and sent on to place 2.
    c->ChangeCups(1, 2);
    EXPECT_EQ(c->cups[2].get(), first);
    Seconds(c->moveDuration + 0.1);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c->cups[k]->transform()->position().x, PlaceX(k), 1) << k;
}

// Offline, a pick tells the player, with the other video buttons' notice, why nothing opens.
TEST_F(TrickyClownTest, APickWithoutAnAdKeepsTheButtonsUsable) {
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    for (bool online : {true, false}) {
        engine::Application::setInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
        ASSERT_TRUE(Open("MGG_TrickyClown"));
        WaitForPicks();
        TapObject("Canvas/Pick0");
        Seconds(1);
        EXPECT_EQ(clown()->pickedButtonCount, 0) << online;
        EXPECT_TRUE(Get<engine::Button>("Canvas/Pick0")->interactable) << online;
        EXPECT_EQ(game::NetworkPopup::Instance().isShown(), !online);
        if (!online) {
            EXPECT_EQ(game::NetworkPopup::Instance().shownBodyKey(), game::NetworkPopup::RewardedBodyKey);
            game::NetworkPopup::Instance().Hide();
        }
    }
    TapObject("Canvas/SkipButton");
    EXPECT_TRUE(LeftForNextLevel());
}

}  // namespace
