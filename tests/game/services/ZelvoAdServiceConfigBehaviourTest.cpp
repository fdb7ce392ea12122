#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/services/InterstitialIntervalController.h"
#include "game/services/ZelvoAdServiceConfigBehaviour.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"

namespace {

using game::ZelvoAdServiceConfigBehaviour;

class ZelvoAdServiceConfigBehaviourTest : public test::GameTest {
protected:
    // The controller's static state is cleared before the base fixture comes down, so no later
    // test finds this one's interval.
    void TearDown() override {
        game::InterstitialIntervalController::ResetForTests();
        GameTest::TearDown();
    }
    // The configuration as the ad service made it at its start, with the game's hooks applied.
    kit::ZelvoAdServiceConfig& Config() {
        test::AdStandIns::Start();
        kit::ZelvoAdServiceConfig* config = kit::ZelvoAdServiceConfig::Instance();
        EXPECT_NE(config, nullptr);
        return *config;
    }
};

TEST_F(ZelvoAdServiceConfigBehaviourTest, TheGameRulesReachTheAdServiceAtItsStart) {
    SetRemote("first_banner_level", int64_t{3});
    SetRemote("app_open_ad_onresume_second_gap_android", int64_t{75});
    SetRemote("app_open_ad_onstart_active_android", true);
    CompleteFirstFetch();
    kit::ZelvoAdServiceConfig& config = Config();

    // The first banner level is inclusive: with 3 configured, level 2 shows none and level 3 does.
    game::CoreAccess::SetCurrentLevel(2);
    EXPECT_FALSE(config.shouldShowBannerViewGetter());
    game::CoreAccess::SetCurrentLevel(3);
    EXPECT_TRUE(config.shouldShowBannerViewGetter());
    EXPECT_TRUE(config.shouldLoadBannerViewGetter());
    EXPECT_TRUE(config.shouldLoadInterstitialGetter());
    EXPECT_EQ(config.AppOpenAdOnResumeShowIntervalInSecondGetter(), 75);
    EXPECT_EQ(config.AppOpenAdSafeExistIntervalInSecondGetter(), 2);
    EXPECT_EQ(config.AppOpenAdSonStartShowIntervalInHoursGetter(), 24);
    EXPECT_TRUE(config.AppOpenAdShouldShowOnResumeGetter());
    // No start ad for a player who has not reached a level yet.
    EXPECT_FALSE(config.AppOpenAdShouldShowOnStartGetter());
    game::DataManager::playerData().SetLastReachedLevel(1);
    EXPECT_TRUE(config.AppOpenAdShouldShowOnStartGetter());
    config.audioMuteAction(true);  // without an audio manager nothing happens
    config.AppOpenAdSLogFirebaseEventAction("c_ad_openads_click_total");
    EXPECT_EQ(AnalyticsEvents("c_ad_openads_click_total"), 1);
}

// One getter is asked before and after a controller exists. The answer changes from the fallback
// to 45, so the controller is looked up at each call and not fixed at the start.
TEST_F(ZelvoAdServiceConfigBehaviourTest, TheIntervalComesFromTheControllerWhenThereIsOne) {
    kit::ZelvoAdServiceConfig& config = Config();
    EXPECT_EQ(config.interstitialShowIntervalGetter(), ZelvoAdServiceConfigBehaviour::FallbackInterstitialIntervalSeconds);
    auto* controller = engine::GameObject::Create("Intervals")->AddComponent<game::InterstitialIntervalController>();
    controller->CurrentWaitingTime = 45;
    EXPECT_EQ(config.interstitialShowIntervalGetter(), 45);
}

// The pause after a rewarded ad holds interstitials back inside the ad service's own readiness.
TEST_F(ZelvoAdServiceConfigBehaviourTest, TheRewardedCapGatesTheServicesInterstitials) {
    test::AdStandIns::Start(true, true);
    ASSERT_TRUE(kit::ZelvoAdService::IsInterstitialAdReady());
    // The rewarded ad lasts 1 second, so at 1.5 it has closed and the pause holds; 30 seconds
    // later, at 31.5, the pause is over.
    test::AdStandIns::SetShowSeconds(1);
    game::MyAdManager::ShowRewardedAd(game::MyAdManager::AdType::c_rewarded_shop, {});
    Seconds(1.5);
    EXPECT_FALSE(kit::ZelvoAdService::IsInterstitialAdReady());
    Seconds(30);
    EXPECT_TRUE(kit::ZelvoAdService::IsInterstitialAdReady());
}

}  // namespace
