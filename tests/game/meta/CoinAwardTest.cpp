// The coin award on a real screen: its icons hop and fly on real time, each landing credits
// the award's own share and the remainder comes at its end, exactly once, whatever happens
// meanwhile; the counters follow the balance.
#include <ostream>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/TutorialConsent.h"
#include "support/InputScript.h"

namespace {

using game::CommonCoinAnimator;
using game::DataManager;

// Loads Home with its coin overlay and records each change of the balance in `steps`, so a test
// can compare the exact sequence of credits and not just the final sum.
class CoinAwardTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"AllLevels", "Pets", "ActionMain", "Settings", "Shop"});
        // The answered tutorial question and the seen popup flag keep both from opening over the
        // home screen.
        engine::PlayerPrefs::SetInt(game::TutorialConsent::TutorialKey, 1);
        DataManager::playerData().flags.Add("new_level_popup_showed");
        // A fixed seed gives the same random draws on each run.
        engine::Random::InitState(11);
        ASSERT_TRUE(Load("Home"));
        awards = CommonCoinAnimator::instance();
        ASSERT_NE(awards, nullptr);
        // Each entry is the difference from the balance before it: 100 to 103 records 3. A spend
        // would be recorded as a negative step.
        DataManager::playerData().OnCoinsChanged.AddListener([this] {
            steps.push_back(Coins() - last);
            last = Coins();
        });
        // The baseline is taken before a test moves the balance, so the first step is not measured
        // from zero.
        last = Coins();
    }
    static int Coins() { return DataManager::playerData().Coins(); }
    engine::Vector3 Start() { return Find("Canvas/TapToStart")->transform()->position(); }
    // Waits for the end of every running award, not of one icon; false when the time runs out
    // first.
    bool Landed(double seconds = 3) { return Until([this] { return !awards->isAwarding(); }, seconds); }
    std::string CounterText() { return Get<engine::Text>("Canvas/CoinCounter/Text")->text(); }

    CommonCoinAnimator* awards = nullptr;
    std::vector<int> steps;
    int last = 0;
};

// 51 coins over 15 icons make a share of 3.4. Each landing credits its whole part, 3, which makes
// 45, and the missing 6 come at the end. Time scale 0 stands for a paused game: the flight must go
// on regardless.
TEST_F(CoinAwardTest, FiftyOneCoinsAtTimeScaleZeroLandThreeAtATimeAndSixAtTheEnd) {
    int before = Coins();
    engine::Time::setTimeScale(0);
    awards->Anim(51, Start());
    EXPECT_TRUE(awards->gameObject()->activeSelf());
    // The share is kept as a fraction, 3.4; the cut to whole coins happens at the landing.
    EXPECT_EQ(awards->plusAmountPerCoin, 51.0f / 15);
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(Landed());
    std::vector<int> expected(15, 3);
    expected.push_back(6);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Coins(), before + 51);
    EXPECT_EQ(CounterText(), std::to_string(before + 51));
    EXPECT_FALSE(awards->gameObject()->activeSelf());
    // The time scale is static state, so it is put back for whatever runs next.
    engine::Time::setTimeScale(1);
}

// One amount and how it is paid out; icons * perIcon + atEnd has to equal amount.
struct Split {
    int amount;
    int icons, perIcon, atEnd;
};
void PrintTo(const Split& s, std::ostream* os) {
    *os << s.amount << " coins in " << s.icons << " icons of " << s.perIcon << ", " << s.atEnd << " at the end";
}

class CoinAwardSplitTest : public CoinAwardTest, public ::testing::WithParamInterface<Split> {};

// Runs each row through the same award and compares the steps one by one.
TEST_P(CoinAwardSplitTest, EachLandingCreditsTheWholePartOfItsShare) {
    auto [amount, icons, perIcon, atEnd] = GetParam();
    int before = Coins();
    awards->Anim(amount, Start());
    ASSERT_TRUE(Landed());
    // With a share below one coin the landings change nothing and leave no step: 9 coins over 10
    // icons is 0.9 each, so the expected list holds just the final 9.
    std::vector<int> expected(static_cast<size_t>(perIcon ? icons : 0), perIcon);
    if (atEnd) expected.push_back(atEnd);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Coins(), before + amount);
}

// 25 is 10 * 2 + 5, while 50 and 75 divide evenly and must end without a further step of zero. The
// icon count is 10 up to 50 coins and 15 for 75.
INSTANTIATE_TEST_SUITE_P(Amounts, CoinAwardSplitTest,
                         ::testing::Values(Split{25, 10, 2, 5}, Split{50, 10, 5, 0}, Split{75, 15, 5, 0},
                                           Split{9, 10, 0, 9}),
                         [](const auto& info) { return "Coins" + std::to_string(info.param.amount); });

// Zero and negative amounts must neither open the overlay nor move it among its siblings; a real
// award may move it but has to return it.
TEST_F(CoinAwardTest, NothingBelowOneCoinAndTheOverlayEndsBackInItsPlace) {
    int place = awards->transform()->GetSiblingIndex();
    for (int amount : {0, -10}) {
        awards->Anim(amount, Start());
        EXPECT_FALSE(awards->gameObject()->activeSelf());
        EXPECT_EQ(awards->transform()->GetSiblingIndex(), place);
    }
    // Long enough for a late landing to show itself as a step.
    Seconds(2);
    EXPECT_TRUE(steps.empty());
    awards->Anim(30, Start());
    EXPECT_TRUE(Landed());
    EXPECT_EQ(awards->transform()->GetSiblingIndex(), place);
}

// The balance at the call is no target: coins spent while the icons fly stay spent.
TEST_F(CoinAwardTest, CoinsSpentDuringTheFlightStaySpent) {
    game::PlayerData& player = DataManager::playerData();
    player.SetCoins(100);
    awards->Anim(51, Start());
    // 106 is 100 plus two landings of 3, so the spending falls in the middle of the flight.
    Until([&] { return player.Coins() >= 106; }, 3);
    player.SetCoins(player.Coins() - 10);
    ASSERT_TRUE(Landed());
    EXPECT_EQ(player.Coins(), 100 + 51 - 10);
}

// The second and third awards start while coins are still on their way. None may cancel or replace
// an earlier one's remainder: 25 + 51 + 75 is 151.
TEST_F(CoinAwardTest, OverlappingAwardsEachPayInFull) {
    game::PlayerData& player = DataManager::playerData();
    player.SetCoins(0);
    awards->Anim(25, Start());
    Seconds(0.5);
    awards->Anim(51, Start());
    Seconds(0.2);
    awards->AnimFromBottom(75);
    ASSERT_TRUE(Landed());
    EXPECT_EQ(player.Coins(), 25 + 51 + 75);
    EXPECT_FALSE(awards->gameObject()->activeSelf());
}

// The scene change ends the flight early, so the coins not yet landed must be credited by then;
// the second check, 2 s later, would catch a landing that pays them again.
TEST_F(CoinAwardTest, LeavingTheScreenMidFlightCreditsTheRestOnce) {
    game::PlayerData& player = DataManager::playerData();
    player.SetCoins(0);
    awards->Anim(51, Start());
    Seconds(0.3);
    test::Tap(Find("Canvas/LevelsButton"));
    Frames(3);
    ASSERT_EQ(ActiveScene(), "AllLevels");
    EXPECT_EQ(player.Coins(), 51);
    Seconds(2);
    EXPECT_EQ(player.Coins(), 51);
}

// A save taken while the icons fly writes their coins with the balance.
TEST_F(CoinAwardTest, ASaveDuringTheFlightHoldsTheCoinsInFlight) {
    game::PlayerData& player = DataManager::playerData();
    player.SetCoins(10);
    awards->Anim(40, Start());
    DataManager::SavePlayerData();
    // 10 held plus 40 in flight. The save after the landing must read 50 again, not 90, so the
    // flying coins are counted once.
    EXPECT_EQ(game::PlayerDataLoader::Load().Coins(), 50);
    ASSERT_TRUE(Landed());
    EXPECT_EQ(player.Coins(), 50);
    DataManager::SavePlayerData();
    EXPECT_EQ(game::PlayerDataLoader::Load().Coins(), 50);
}

}  // namespace
