// The coin and gem counters: they show the balance and follow it, a gem burst holds the number
// until its icons have arrived, and a tap opens one shop: the "Shop" scene on the hub
// screens, the in-level panel inside a level.
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/level/LevelEndTestSupport.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/meta/CoinAnimator.h"
#include "game/meta/GemsPanel.h"
#include "game/meta/ShopPanel.h"
#include "game/services/TutorialConsent.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;

class CountersTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"AllLevels", "Pets", "ActionMain", "Settings", "Shop"});
        engine::PlayerPrefs::SetInt(game::TutorialConsent::TutorialKey, 1);
        DataManager::playerData().flags.Add("new_level_popup_showed");
    }
    std::string Label(const std::string& counter) { return Get<engine::Text>(counter + "/Text")->text(); }
};

TEST_F(CountersTest, HomeCountersShowAndFollowTheBalances) {
    game::PlayerData& player = DataManager::playerData();
    player.SetCoins(120);
    player.SetGems(7);
    ASSERT_TRUE(Load("Home"));
    EXPECT_EQ(Label("Canvas/CoinCounter"), "120");
    EXPECT_EQ(Label("Canvas/GemCounter"), "7");
    player.SetCoins(95);
    player.SetGems(9);
    EXPECT_EQ(Label("Canvas/CoinCounter"), "95");
    EXPECT_EQ(Label("Canvas/GemCounter"), "9");
}

TEST_F(CountersTest, OnTheHomeScreenEitherCounterOpensTheShopScene) {
    for (const char* counter : {"Canvas/CoinCounter", "Canvas/GemCounter"}) {
        ASSERT_TRUE(Load("Home"));
        test::Tap(Find(counter));
        EXPECT_EQ(SettledScene(), "Shop") << counter;
    }
}

// Inside a level both counters open the paused in-level panel and no scene loads.
TEST_F(CountersTest, InsideALevelACounterOpensOnlyTheInLevelPanel) {
    engine::SceneManager::RegisterSceneText("Level2", test::LevelSceneWithCanvas("ScriptedLevel"));
    ASSERT_TRUE(Load("Level2"));
    test::Tap(Find("CanvasUI/CoinCounter"));
    EXPECT_TRUE(Find("CanvasUI/InGameShopPanel")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(game::ShopPanel::isShopOpened);
    EXPECT_EQ(SettledScene(), "Level2");
}

TEST_F(CountersTest, AGemBurstHoldsTheOldNumberUntilItsIconsHaveArrived) {
    ASSERT_TRUE(Load("Home"));
    game::PlayerData& player = DataManager::playerData();
    int before = player.Gems();
    int done = 0;
    Get<game::CoinAnimator>("Canvas/GemCounter")->AnimateCoin([&] { ++done; });
    player.SetGems(before + 25);
    Frames(9);
    Seconds(0.7);
    EXPECT_EQ(Label("Canvas/GemCounter"), std::to_string(before));
    EXPECT_TRUE(game::GemsPanel::animPlaying);
    EXPECT_EQ(done, 0);
    Seconds(0.2);
    EXPECT_EQ(Label("Canvas/GemCounter"), std::to_string(before + 25));
    EXPECT_FALSE(game::GemsPanel::animPlaying);
    EXPECT_EQ(done, 1);
}

}  // namespace
