// The stand-in screens: each continue button does what the router expects of its screen.
#include <string>

#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "game/meta/PlaceholderScreen.h"
#include "game/core/screens/ScreensTestSupport.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using STM = game::SceneTransitionManager;

class PlaceholderScreenTest : public test::ScreensTest {
protected:
    void Continue() { test::Tap(Find("Canvas/ContinueButton")); }
};

TEST_F(PlaceholderScreenTest, HomePlaysTheLevelAtTheLastReachedIndexAsTheMapDoes) {
    DataManager::playerData().SetLastReachedLevel(2);
    STM::isBonusLevel = true;
    ASSERT_TRUE(Load("Home"));
    Continue();
    EXPECT_EQ(SettledScene(), "Level3");
    EXPECT_EQ(DataManager::currentLevel(), 2);
    EXPECT_EQ(STM::currentLevelName(), "Level3");
    EXPECT_EQ(STM::currentMainLevelNo, 3);
    EXPECT_FALSE(STM::isBonusLevel || STM::isTrickyLevel || STM::isBorrickLevel || STM::isLogicLevel);
    EXPECT_EQ(STM::lastSceneName, "Level3");
}

TEST_F(PlaceholderScreenTest, HomePastTheEndPlaysTheLastLevel) {
    DataManager::playerData().SetLastReachedLevel(9);
    ASSERT_TRUE(Load("Home"));
    Continue();
    EXPECT_EQ(SettledScene(), "Level4");
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 9);
}

TEST_F(PlaceholderScreenTest, BonusEntryPlaysTheBonusLevel) {
    DataManager::playerData().SetLastReachedLevel(3);
    ASSERT_TRUE(Load("Home"));
    Continue();
    EXPECT_EQ(SettledScene(), "BonusMain");
    EXPECT_TRUE(STM::isBonusLevel);
    Continue();
    EXPECT_EQ(SettledScene(), "Bonus1");
}

class FollowingScreenTest : public PlaceholderScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FollowingScreenTest, ContinueOpensWhatFollowsTheFinishedLevel) {
    game::PlaceholderScreen::PlayLevelAt(0);
    Frames(1);
    ASSERT_TRUE(Load(GetParam()));
    Continue();
    EXPECT_EQ(SettledScene(), "Level2");
    EXPECT_EQ(DataManager::currentLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, FollowingScreenTest,
                         ::testing::Values("Rate", "LogicMain", "MGG_WheelScreen", "MGG_SlotMachine", "MGG_TrickyClown",
                                           "MGG_LuckyBall", "MGG_WizardHats", "MGG_ShakeTheTree", "MGG_KickTheChest"));

TEST_F(PlaceholderScreenTest, OtherScreensGoBackHome) {
    for (const char* screen : {"Settings", "Shop", "Pets", "AllLevels"}) {
        ASSERT_TRUE(Load(screen));
        Continue();
        EXPECT_EQ(SettledScene(), "Home") << screen;
    }
}

TEST_F(PlaceholderScreenTest, HomePaysAPendingLevelRewardOnce) {
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->ShouldGiveProgressBarReward = true;
    ASSERT_TRUE(Load("Home"));
    EXPECT_FALSE(data->ShouldGiveProgressBarReward);
    EXPECT_EQ(DataManager::playerData().Coins(), 75);
    ASSERT_TRUE(Load("Home"));
    EXPECT_EQ(DataManager::playerData().Coins(), 75);
}

}  // namespace
