#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/meta/InGameIntegratedShopPanel.h"
#include "support/ServicesFixture.h"

namespace {

using namespace game;

class RewardsAndShopTest : public test::ServicesTest {};

TEST_F(RewardsAndShopTest, CoinAwardCreditsTheWholeAmountAndNothingBelowOne) {
    auto* animator = engine::GameObject::Create("Coins")->AddComponent<CommonCoinAnimator>();
    ASSERT_EQ(CommonCoinAnimator::instance(), animator);
    PlayerData& pd = CoreAccess::playerData();
    int changes = 0;
    pd.OnCoinsChanged.AddListener([&] { ++changes; });
    const std::pair<int, int> cases[] = {{25, 75}, {1, 76}, {0, 76}, {-10, 76}, {51, 127}};
    for (auto [amount, balance] : cases) {
        animator->Anim(amount, {100, 200, 0});
        EXPECT_EQ(pd.Coins(), balance) << amount;
    }
    EXPECT_EQ(changes, 3);
    animator->AnimFromBottom(50);
    EXPECT_EQ(pd.Coins(), 177);
    // The balance never wraps past the largest count.
    pd.SetCoins(std::numeric_limits<int32_t>::max() - 10);
    animator->Anim(25, {});
    EXPECT_EQ(pd.Coins(), std::numeric_limits<int32_t>::max());
    // A second animator in the scene leaves the first in charge.
    engine::GameObject::Create("Coins2")->AddComponent<CommonCoinAnimator>();
    EXPECT_EQ(CommonCoinAnimator::instance(), animator);
}

TEST_F(RewardsAndShopTest, LeavingAShopOffersTheRewardedPopupOnlyWithoutAWatchedAd) {
    ShopPanel::TryOpenCloseRewardedPopup("Pets");
    EXPECT_EQ(PopupRewarded::openRequests(), 0);
    ShopPanel::TryOpenCloseRewardedPopup("Home");
    EXPECT_EQ(PopupRewarded::openRequests(), 1);
    ShopPanel::rewardedWatchedThisSession = true;
    ShopPanel::TryOpenCloseRewardedPopup("Home");
    EXPECT_EQ(PopupRewarded::openRequests(), 1);
    EXPECT_FALSE(ShopPanel::rewardedWatchedThisSession);
}

TEST_F(RewardsAndShopTest, InLevelShopPausesTheGameAndAppliesTheLeaveRuleOncePerOpening) {
    auto* go = engine::GameObject::Create("Shop");
    go->SetActive(false);
    auto* shop = go->AddComponent<InGameIntegratedShopPanel>();
    EXPECT_FALSE(ShopPanel::isShopOpened);
    shop->EnableShopPanel();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(ShopPanel::isShopOpened);
    shop->DisableShopPanel();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(ShopPanel::isShopOpened);
    EXPECT_EQ(PopupRewarded::openRequests(), 1);
    shop->DisableShopPanel();
    EXPECT_EQ(PopupRewarded::openRequests(), 1);
    shop->EnableShopPanel();
    engine::Destroy(go);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RewardsAndShopTest, DailyStreakContinuesOnTheNextDayOfTheYearOnly) {
    struct Case {
        int today, last, streak, day;
    };
    const Case cases[] = {{10, 0, 0, 1},   {11, 10, 4, 5}, {13, 10, 4, 1}, {1, 365, 8, 9},
                          {1, 366, 8, 9},  {2, 365, 8, 1}, {200, 199, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DailyRewardController::NextStreakDay(c.today, c.last, c.streak), c.day) << c.today << "/" << c.last;
}

TEST_F(RewardsAndShopTest, DailyScreenShowsOncePerDayAndTakesTheDayWhenShown) {
    engine::WallClock::SetLocalOffset({});
    engine::WallClock::Set(engine::DateTime::FromParts(2026, 1, 11, 9, 0, 0, engine::DateTimeKind::Utc));
    engine::PlayerPrefs::SetInt("DR_LastDOY", 10);
    engine::PlayerPrefs::SetInt("DR_LastRewardDay", 4);
    auto* screen = engine::GameObject::Create("DailyScreen");
    screen->SetActive(false);
    auto* daily = engine::GameObject::Create("Daily")->AddComponent<DailyRewardController>();

    daily->ShowPopupIfNeeded();  // no screen to show: the day stays to be taken
    EXPECT_TRUE(daily->dailyRewardFinished);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DR_LastDOY"), 10);

    daily->dailyRewardScreen = engine::Ref<engine::GameObject>(screen);
    daily->ShowPopupIfNeeded();
    EXPECT_FALSE(daily->dailyRewardFinished);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(daily->currentDay, 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DR_LastDOY"), 11);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DR_LastRewardDay"), 5);
    daily->ButtonClose();
    EXPECT_TRUE(daily->dailyRewardFinished);
    daily->ShowPopupIfNeeded();  // same day: nothing
    EXPECT_TRUE(daily->dailyRewardFinished);
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
