// The prize table, the weighted pick and the prize panel's payout, closing and leaving.
#include <cmath>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/save/PreferenceHelpers.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/LuckyBallReward.h"
#include "game/meta/minigames/ShakeTheTreeRewards.h"
#include "game/meta/minigames/TrickyClownCup.h"
#include "game/meta/minigames/WheelPanel.h"
#include "game/services/DebugOptions.h"
#include "platform/AnalyticsRecorder.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::MiniGamesRewards;
using R = MiniGamesRewards::Rewards;

TEST(MiniGamesRewardsTable, EachPrizeShowsAndPaysItsOwnAmount) {
    struct Case {
        R reward;
        std::string label;
        int coins, gems, sale;
        std::string analytics;
    };
    const Case cases[] = {
        {R::Coin30, "<sprite=\"TekliIcons\" index=0>+30", 30, 0, 0, "x30"},
        {R::Coin35, "<sprite=\"TekliIcons\" index=0>+35", 35, 0, 0, "x35"},
        {R::Coin150, "<sprite=\"CokluIcons\" index=2>+150", 150, 0, 0, "x150"},
        {R::Gem35, "<sprite=\"TekliIcons\" index=1>+35", 0, 35, 0, "gem35"},
        {R::Gem100, "<sprite=\"CokluIcons\" index=3>+100", 0, 100, 0, "gem100"},
        {R::Sale25, "", 0, 0, 25, "sale25"},
        // Ten minutes of VIP: the label says so rather than showing an amount it never pays.
        {R::VIP, "<sprite=0>VIP", 0, 0, 0, "VIP"},
        {R::None, "", 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        // An empty label in a row means "not compared", so the label texts of Sale25 and None are
        // left open by this table.
        if (!c.label.empty()) { EXPECT_EQ(MiniGamesRewards::LabelOf(c.reward), c.label); }
        EXPECT_EQ(MiniGamesRewards::CoinsOf(c.reward), c.coins);
        EXPECT_EQ(MiniGamesRewards::GemsOf(c.reward), c.gems);
        EXPECT_EQ(MiniGamesRewards::SaleOf(c.reward), c.sale);
        EXPECT_EQ(MiniGamesRewards::AnalyticsTextOf(c.reward), c.analytics);
    }
}

TEST(MiniGamesRewardsTable, WeightedPickFollowsTheWeights) {
    // Index 0 is the answer when no weight is positive, and also for an empty list. A caller with
    // an empty list therefore cannot use the result as an index.
    EXPECT_EQ(MiniGamesRewards::GetRandomWeight({0, 0, 0}), 0);
    EXPECT_EQ(MiniGamesRewards::GetRandomWeight({}), 0);
    engine::Random::InitState(3);
    int seen[3] = {0, 0, 0};
    // The weights add up to 4, so 300 draws should give about 75 for index 1 and 225 for index 2.
    // The checks below are far looser than that, and the fixed seed makes the run repeatable.
    for (int i = 0; i < 300; ++i) ++seen[MiniGamesRewards::GetRandomWeight({0, 1, 3})];
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[2], seen[1]);
    EXPECT_GT(seen[1], 30);
}

class PrizePanelTest : public test::MiniGameTest {
protected:
    MiniGamesRewards* panel() { return Get<MiniGamesRewards>("Screen"); }
    std::string Text(const std::string& path) { return Get<engine::Text>(path)->text(); }
};

TEST_F(PrizePanelTest, ASaleIsStoredForItsDurationAndItsTimerCountsDown) {
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    bool closed = false;
    auto before = engine::DateTime::Now();
    panel()->GiveReward(R::Sale25, [&] { closed = true; });
    // Read with no frame in between, so GiveReward itself must write the timer text before it
    // returns.
    EXPECT_EQ(Text("Canvas/BonusField/Timer"), "120:00");
    // The samples fall at 0.55 s and 2.55 s, in the middle of a second and away from the tick. The
    // remaining 119:59.45 and 119:57.45 show as 119:59 and 119:57, so the timer drops the
    // fraction.
    Seconds(0.55);
    EXPECT_EQ(Text("Canvas/BonusField/Timer"), "119:59");
    Seconds(2.0);
    EXPECT_EQ(Text("Canvas/BonusField/Timer"), "119:57");
    // MinValue is the fallback for a key that was never written; it lies so far back that the
    // comparison with 120 minutes would fail.
    auto until = game::PreferenceHelpers::GetDateTime("hint_sale25_until", engine::DateTime::MinValue());
    EXPECT_NEAR((until - before).TotalMinutes(), 120, 0.1);
    EXPECT_TRUE(game::DataManager::IsTemp25Sale());
    // A second sale of the kind starts again from now rather than adding up.
    Seconds(1.5);
    // About 4 s have passed since the prize was given, so the panel must have closed and run its
    // callback before it is used again.
    ASSERT_TRUE(closed);
    // A null callback is accepted: the panel can be shown with nobody waiting for it to close.
    panel()->GiveReward(R::Sale25, nullptr);
    Seconds(1);
    auto again = game::PreferenceHelpers::GetDateTime("hint_sale25_until", engine::DateTime::MinValue());
    // Durations that added up would leave nearly 240 minutes here.
    EXPECT_NEAR((again - engine::DateTime::Now()).TotalMinutes(), 120, 0.1);
}

TEST_F(PrizePanelTest, GemsAreSavedAndAPrizeOfNothingPaysNothingButStillCloses) {
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    int gems = Gems(), coins = Coins();
    // A counter rather than a flag, so that a callback run twice for one prize would be noticed.
    int closed = 0;
    panel()->GiveReward(R::Gem50, [&] { ++closed; });
    Seconds(1);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_EQ(platform::AnalyticsRecorder::Count("c_rewarded"), 0);  // no rewarded play was pending
    Seconds(3);
    EXPECT_EQ(closed, 1);
    panel()->GiveReward(R::None, [&] { ++closed; });
    Seconds(4);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems + 50);
    // The empty prize leaves the label alone, so it still shows the text of the Gem50 prize before
    // it.
    EXPECT_EQ(Text("Canvas/BonusField/Label"), "<sprite=\"CokluIcons\" index=0>+50");
}

TEST_F(PrizePanelTest, WithoutAReadyAdThePanelLeavesForTheNextLevel) {
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    // Withdrawn after the scene has opened, so the panel has to go by whether an ad is ready now
    // and not by what it found at loading.
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    bool closed = false;
    panel()->GiveReward(R::Coin25, [&] { closed = true; });
    EXPECT_TRUE(LeftForNextLevel(4));
    // Leaving for the next level skips the close callback. Code that hands one to GiveReward
    // cannot count on it for work that must happen in either case.
    EXPECT_FALSE(closed);
}

// Every mini-game shows the two balances: the coin counter counts up as a coin prize lands,
// the gem counter holds its old number until the gem flight has arrived, and a tap on the
// coin counter opens the in-level shop over the game.
class MiniGameCountersTest : public PrizePanelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MiniGameCountersTest, CountersFollowThePrizesAndOpenTheInLevelShop) {
    ASSERT_TRUE(Open(GetParam()));
    int coins = Coins(), gems = Gems();
    EXPECT_EQ(Text("Canvas/CoinCounter/Text"), std::to_string(coins));
    EXPECT_EQ(Text("Canvas/GemCounter/Text"), std::to_string(gems));

    panel()->GiveReward(R::Gem50, nullptr);
    // Stops at the first frame in which the balance has risen. The saved amount moves before the
    // counter does, and a fixed pause here could miss the moment when the two differ.
    ASSERT_TRUE(Until([&] { return Gems() == gems + 50; }, 2));
    EXPECT_EQ(Text("Canvas/GemCounter/Text"), std::to_string(gems));
    ASSERT_TRUE(Until([&] { return Text("Canvas/GemCounter/Text") == std::to_string(gems + 50); }, 2));
    // The panel serves one prize at a time in this test, so the gem prize has to be off the screen
    // before the coin prize is given.
    ASSERT_TRUE(Until([&] { return !panel()->showing(); }, 5));

    panel()->GiveReward(R::Coin25, nullptr);
    // CoinsLanded treats "no award running" as "landed". Without first waiting for the award to
    // start, it would return the old balance.
    ASSERT_TRUE(Until([] { return game::CommonCoinAnimator::instance()->isAwarding(); }, 2));
    EXPECT_EQ(CoinsLanded(), coins + 25);
    EXPECT_EQ(Text("Canvas/CoinCounter/Text"), std::to_string(coins + 25));
    ASSERT_TRUE(Until([&] { return !panel()->showing(); }, 5));

    test::Tap(Find("Canvas/CoinCounter"));
    Frames(1);
    engine::GameObject* shop = Find("Canvas/InGameShopPanel");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The shop is still open and holds time at zero, so the scale is put back by hand before the
    // test ends.
    engine::Time::setTimeScale(1);
}

// The test body finds its objects by path, so a scene listed here needs MiniGamesRewards on
// Screen, and the coin counter, gem counter and shop panel under Canvas with these same names.
INSTANTIATE_TEST_SUITE_P(AllSeven, MiniGameCountersTest,
                         ::testing::Values("MGG_WheelScreen", "MGG_SlotMachine", "MGG_TrickyClown", "MGG_LuckyBall",
                                           "MGG_WizardHats", "MGG_ShakeTheTree", "MGG_KickTheChest"));

// A board's prize tag and what the prize pays come from one table: every coin or gem prize
// laid out on a board says exactly what it pays.
class BoardLabelsTest : public test::MiniGameTest {
protected:
    // Prizes that pay neither coins nor gems, such as sales and VIP, are passed over. The ASSERT
    // leaves just this helper, so a missing label is reported with its path and the caller's loop
    // goes on to the next one.
    void ExpectTag(const std::string& labelPath, R reward) {
        if (!MiniGamesRewards::CoinsOf(reward) && !MiniGamesRewards::GemsOf(reward)) return;
        engine::GameObject* label = engine::GameObject::Find(labelPath);
        ASSERT_NE(label, nullptr) << labelPath;
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), MiniGamesRewards::TagOf(reward)) << labelPath;
    }
};

TEST_F(BoardLabelsTest, EveryBoardPrizeSaysWhatItPays) {
    ASSERT_TRUE(Open("MGG_LuckyBall"));
    for (int k = 0; k < 5; ++k) {
        std::string slot = "Canvas/Slots/Slot" + std::to_string(k);
        ExpectTag(slot + "/Label", Get<game::LuckyBallReward>(slot)->reward);
    }
    ASSERT_TRUE(Open("MGG_ShakeTheTree"));
    for (int k = 0; k < 4; ++k) {
        std::string prize = "Canvas/Prize" + std::to_string(k);
        ExpectTag(prize + "/Label", Get<game::ShakeTheTreeRewards>(prize)->_reward);
    }
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    // A reference into the wheel's component, valid while this scene is loaded; the next scene is
    // opened after the loop is done with it.
    const auto& sectors = Get<game::WheelPanel>("Screen")->rewards;
    for (size_t k = 0; k < sectors.size(); ++k)
        ExpectTag("Canvas/Wheel/Sector" + std::to_string(k) + "/Prize", sectors[k].reward);
    ASSERT_TRUE(Open("MGG_TrickyClown"));
    // Shadow and cup are paired by the number in their object names, not by where they stand on
    // the table.
    for (int k = 0; k < 3; ++k) ExpectTag("Canvas/Shadows/Shadow" + std::to_string(k) + "/Prize", Get<game::TrickyClownCup>("Canvas/Cups/Cup" + std::to_string(k))->reward);
}

}  // namespace
