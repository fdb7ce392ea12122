// The level-reward popup on the home screen: a pending reward (kept in the preferences) opens
// it, the continue button pays 25 and the ad 75, each clearing the reward once paid; leaving
// without a button keeps it for the next visit.
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/TutorialConsent.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;

class RewardPopupTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"AllLevels", "Pets", "ActionMain", "Settings", "Shop"});
        engine::PlayerPrefs::SetInt(game::TutorialConsent::TutorialKey, 1);
        DataManager::playerData().flags.Add("new_level_popup_showed");
        // Starting from zero makes the balances of 25 and 75 below the payments alone.
        DataManager::playerData().SetCoins(0);
        // The tests read the flag through this pointer after several scene loads, so the component
        // has to outlive the scenes.
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    static bool Shown(const char* path) {
        // A path that finds nothing counts as not shown, so a renamed object would also satisfy
        // the EXPECT_FALSE checks.
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    static int Coins() { return DataManager::playerData().Coins(); }
    DataManager* data = nullptr;
};

TEST_F(RewardPopupTest, ContinuePaysTwentyFiveOnceAndTheRewardOutlivesAVisit) {
    // Set before the load, because the popup is expected to be open as soon as Home has loaded.
    data->ShouldGiveProgressBarReward = true;
    ASSERT_TRUE(Load("Home"));
    EXPECT_TRUE(Shown("Canvas/RewardPopup"));
    EXPECT_TRUE(Shown("Canvas/TapToStart/RewardBadge"));
    EXPECT_EQ(Get<engine::Text>("Canvas/RewardPopup/Window/ContinueButton/Text")->text(), "Continue +25<sprite name=coin>");
    EXPECT_EQ(Get<engine::Text>("Canvas/RewardPopup/Window/RewardedButton/Text")->text(), "Make it +75<sprite name=coin>");
    // Leaving without a button keeps the reward: the popup opens again.
    ASSERT_TRUE(Load("Home"));
    EXPECT_TRUE(Shown("Canvas/RewardPopup"));
    Seconds(0.6);
    test::Tap(Find("Canvas/RewardPopup/Window/ContinueButton"));
    // The flag and its stored copy are checked before the wait for the coins, so the reward is
    // already used up while the payment may still be on its way.
    EXPECT_FALSE(data->ShouldGiveProgressBarReward);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rewarded_bar_reward_pending"), 0);
    ASSERT_TRUE(Until([] { return Coins() == 25; }, 3));
    Seconds(1);
    EXPECT_FALSE(Shown("Canvas/RewardPopup"));
    // On this visit a reward paid twice would show as a balance of 50 instead of 25.
    ASSERT_TRUE(Load("Home"));
    EXPECT_FALSE(Shown("Canvas/RewardPopup"));
    EXPECT_FALSE(Shown("Canvas/TapToStart/RewardBadge"));
    EXPECT_EQ(Coins(), 25);
}

TEST_F(RewardPopupTest, TheAdPaysSeventyFiveOnlyWhenReadyAndEarned) {
    data->ShouldGiveProgressBarReward = true;
    ASSERT_TRUE(Load("Home"));
    Seconds(0.6);
    test::Tap(Find("Canvas/RewardPopup/Window/RewardedButton"));  // no ad loaded: nothing
    EXPECT_TRUE(Get<engine::Button>("Canvas/RewardPopup/Window/RewardedButton")->interactable);
    // Ads start only after the first tap, so one button is tried without an ad and then with one.
    // The show of 0.5 seconds fits well within the 5 second wait.
    test::AdStandIns::SetShowSeconds(0.5);
    test::AdStandIns::Start(false, true);
    test::Tap(Find("Canvas/RewardPopup/Window/RewardedButton"));
    // The exact 75, from a start of 0, also proves that the tap without an ad paid nothing.
    ASSERT_TRUE(Until([] { return Coins() == 75; }, 5));
    EXPECT_FALSE(data->ShouldGiveProgressBarReward);
    EXPECT_EQ(AnalyticsEvents("c_progressin_rewarded"), 1);
}

TEST_F(RewardPopupTest, NoPendingRewardNoPopup) {
    // The fixture leaves the reward flag untouched, so this visit relies on its default.
    ASSERT_TRUE(Load("Home"));
    EXPECT_FALSE(Shown("Canvas/RewardPopup"));
}

}  // namespace
