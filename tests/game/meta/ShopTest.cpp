// Both shops through pointer taps: the rewarded offer pays the remote amount through the coin
// award, pauses its control for a second, and the leave rule offers the rewarded popup only
// when no ad was watched.
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/level/LevelEndTestSupport.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/meta/ShopPanel.h"
#include "game/services/MyAdManager.h"
#include "game/services/PopupRewarded.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using game::ShopPanel;

class ShopTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"Pets"});
        test::AdStandIns::SetShowSeconds(0.5);
        test::AdStandIns::Start(false, true);
        DataManager::playerData().SetCoins(0);
        // The data manager applies the leave rule when the active scene changes.
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    // The ad has closed and its coins have landed.
    bool Paid(int coins) {
        return Until([coins] { return DataManager::playerData().Coins() == coins; }, 5) &&
               Until([] { return !game::CommonCoinAnimator::instance()->isAwarding(); }, 3);
    }
};

// An offer the remote settings set to nothing shows no number rather than "x0".
TEST_F(ShopTest, AnOfferOfNothingShowsNoNumber) {
    SetRemote("giving_bulb_rewarded_ad", 0);
    CompleteFirstFetch();
    ASSERT_TRUE(Load("Shop"));
    EXPECT_EQ(Get<engine::Text>("Canvas/Scroll/Viewport/Content/RewardedOffer/Amount")->text(), "");
}

TEST_F(ShopTest, TheShopScenesRewardedOfferPaysOnceAndPausesItsControl) {
    SetRemote("giving_bulb_rewarded_ad", 40);
    CompleteFirstFetch();
    int watched = 0;
    game::MyAdManager::OnRewardedWatched.AddListener([&](const std::string& place) { watched += place == "shop"; });
    ASSERT_TRUE(Load("Shop"));
    EXPECT_TRUE(ShopPanel::isShopOpened);
    const char* offer = "Canvas/Scroll/Viewport/Content/RewardedOffer";
    EXPECT_EQ(Get<engine::Text>(std::string(offer) + "/Amount")->text(), "x40");
    test::Tap(Find(offer));
    EXPECT_FALSE(Get<engine::Button>(offer)->interactable);
    test::Tap(Find(offer));  // a second quick tap lands on a paused control
    Seconds(1.1);
    EXPECT_TRUE(Get<engine::Button>(offer)->interactable);
    ASSERT_TRUE(Paid(40));
    EXPECT_EQ(test::AdStandIns::RewardedShown(), 1);
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(ShopPanel::rewardedWatchedThisSession);
    // Leaving after a paid ad offers no popup.
    test::Tap(Find("Canvas/BackButton"));
    EXPECT_EQ(SettledScene(), "Home");
    EXPECT_FALSE(game::PopupRewarded::isOpen);
}

TEST_F(ShopTest, LeavingTheShopWithoutAnAdOffersThePopupButNotForThePetsScreen) {
    game::SceneTransitionManager::lastSceneName = "Pets";
    ASSERT_TRUE(Load("Shop"));
    test::Tap(Find("Canvas/BackButton"));
    EXPECT_EQ(SettledScene(), "Pets");
    EXPECT_FALSE(game::PopupRewarded::isOpen);
    game::SceneTransitionManager::lastSceneName = "Home";
    ASSERT_TRUE(Load("Shop"));
    test::Tap(Find("Canvas/BackButton"));
    EXPECT_EQ(SettledScene(), "Home");
    EXPECT_TRUE(game::PopupRewarded::isOpen);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    game::PopupRewarded::Close();
}

// The in-level panel: opened from the coin counter, paused, its offer paid at time scale 0,
// closed by its back button with the game running again and no popup after a paid ad.
TEST_F(ShopTest, TheInLevelPanelPaysWhileTheGameIsPaused) {
    engine::SceneManager::RegisterSceneText("Level2", test::LevelSceneWithCanvas("ScriptedLevel"));
    ASSERT_TRUE(Load("Level2"));
    test::Tap(Find("CanvasUI/CoinCounter"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Seconds(0.3);
    EXPECT_NEAR(Find("CanvasUI/InGameShopPanel")->transform()->localScale().x, 1, 1e-3);
    test::Tap(Find("CanvasUI/InGameShopPanel/Window/RewardedOffer"));
    ASSERT_TRUE(Paid(25));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    test::Tap(Find("CanvasUI/InGameShopPanel/Window/CloseButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(ShopPanel::isShopOpened);
    EXPECT_FALSE(game::PopupRewarded::isOpen);
    // A second visit without an ad offers the popup on closing.
    test::Tap(Find("CanvasUI/CoinCounter"));
    Seconds(0.3);
    test::Tap(Find("CanvasUI/InGameShopPanel/Window/CloseButton"));
    EXPECT_TRUE(game::PopupRewarded::isOpen);
    game::PopupRewarded::Close();
}

// On the win screen the coin counter opens the in-level panel, not the shop scene.
TEST_F(ShopTest, OnTheWinScreenTheCoinCounterOpensTheInLevelPanel) {
    ASSERT_TRUE(Load("NextLevelWin"));
    test::Tap(Find("Canvas/CoinCounter"));
    EXPECT_TRUE(Find("Canvas/InGameShopPanel")->activeSelf());
    EXPECT_EQ(SettledScene(), "NextLevelWin");
}

}  // namespace
