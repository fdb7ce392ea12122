/*
 * Checks the coin award, the rule for leaving a shop and the pause of the in-level shop by calling
 * the components directly, with no scene loaded. Much of the state is static (the open popup, the
 * watched-ad mark, the time scale), so the calls within a test depend on their order.
 */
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
    // Each balance builds on the row before, from a starting 50: 50 + 25 = 75, then 76, unchanged
    // for 0 and -10, then 76 + 51 = 127. Rows cannot be reordered alone.
    const std::pair<int, int> cases[] = {{25, 75}, {1, 76}, {0, 76}, {-10, 76}, {51, 127}};
    for (auto [amount, balance] : cases) {
        animator->Anim(amount, {100, 200, 0});
        EXPECT_EQ(pd.Coins(), balance) << amount;
    }
    // Only the three positive amounts raise the event, once each.
    EXPECT_EQ(changes, 3);
    animator->AnimFromBottom(50);
    EXPECT_EQ(pd.Coins(), 177);
    // The balance never wraps past the largest count.
    pd.SetCoins(std::numeric_limits<int32_t>::max() - 10);
    // Ten below the maximum, an award of 25 would overshoot by 15, so the balance stops at the
    // maximum.
    animator->Anim(25, {});
    EXPECT_EQ(pd.Coins(), std::numeric_limits<int32_t>::max());
    // A second animator in the scene leaves the first in charge.
    engine::GameObject::Create("Coins2")->AddComponent<CommonCoinAnimator>();
    EXPECT_EQ(CommonCoinAnimator::instance(), animator);
}

TEST_F(RewardsAndShopTest, LeavingAShopOffersTheRewardedPopupOnlyWithoutAWatchedAd) {
    ShopPanel::TryOpenCloseRewardedPopup("Pets");
    EXPECT_FALSE(PopupRewarded::isOpen);
    ShopPanel::TryOpenCloseRewardedPopup("Home");
    EXPECT_TRUE(PopupRewarded::isOpen);
    // Without this close, isOpen would stay true and spoil the check after the next call.
    PopupRewarded::Close();
    ShopPanel::rewardedWatchedThisSession = true;
    ShopPanel::TryOpenCloseRewardedPopup("Home");
    EXPECT_FALSE(PopupRewarded::isOpen);
    // Applying the rule uses up the watched-ad mark, so one ad excuses one departure.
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
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(ShopPanel::isShopOpened);
    // The leave rule's popup takes over the pause and gives back the running game.
    EXPECT_TRUE(PopupRewarded::isOpen);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    PopupRewarded::Close();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Closing a panel that is already closed must not offer the popup again.
    shop->DisableShopPanel();
    EXPECT_FALSE(PopupRewarded::isOpen);
    shop->EnableShopPanel();
    // An open panel that is destroyed must give the pause back too; the frame lets the destruction
    // take effect.
    engine::Destroy(go);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
