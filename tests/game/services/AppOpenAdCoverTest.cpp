/*
 * Reports app-open ad events through the ad service's hook and checks the black cover they raise,
 * the banner it holds back and the analytics they log. A shown event creates the cover; a close
 * event, a late enough tap or the time limit removes it. The banner returns only if it was wanted
 * before the cover came up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/services/AppOpenAdCover.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"

namespace {

using game::AppOpenAdCover;

class AppOpenAdCoverTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::AdStandIns::Start();
        game::CoreAccess::SetCurrentLevel(1);
    }
    // As the ad service reports an app-open event: through the game's hook.
    static void Report(std::string_view name) {
        kit::ZelvoAdServiceConfig::Instance()->AppOpenAdSLogFirebaseEventAction(std::string(name));
    }
};

TEST_F(AppOpenAdCoverTest, TheCoverHidesTheBannerWhileTheAdIsUpAndBringsItBack) {
    game::MyAdManager::ShowBanner();
    ASSERT_TRUE(game::MyAdManager::IsBannerWanted());
    Report(AppOpenAdCover::ShownOnResumeEvent);
    ASSERT_NE(AppOpenAdCover::instance(), nullptr);
    EXPECT_EQ(AppOpenAdCover::instance()->GetComponent<engine::Canvas>()->sortingOrder, 32767);
    EXPECT_NE(engine::GameObject::Find("AppOpenAdCover/Black"), nullptr);
    EXPECT_FALSE(game::MyAdManager::IsBannerWanted());
    Report(AppOpenAdCover::ClosedEvent);
    Frames(1);
    EXPECT_EQ(AppOpenAdCover::instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AppOpenAdCover"), nullptr);
    EXPECT_TRUE(game::MyAdManager::IsBannerWanted());
    // Showing and closing one ad counts once in each total; the close adds nothing.
    EXPECT_EQ(AnalyticsEvents("c_ad_openads_onresume_total"), 1);
    EXPECT_EQ(AnalyticsEvents("c_ad_openads_impression_total"), 1);
}

TEST_F(AppOpenAdCoverTest, WithoutACloseATapAfterASecondAndAHalfOrSixtySecondsEndIt) {
    Report(AppOpenAdCover::ShownOnStartEvent);
    Seconds(1);
    AppOpenAdCover::Tapped();  // too early
    Report(AppOpenAdCover::ShownOnStartEvent);  // a second start changes nothing
    ASSERT_NE(AppOpenAdCover::instance(), nullptr);
    // The clock still reads about 1 second, so the repeated event did not restart it. The tap at 1
    // + 0.6 = 1.6 seconds is therefore accepted; after a restart it would come at 0.6 and be too
    // early.
    EXPECT_NEAR(AppOpenAdCover::instance()->running(), 1, 0.1);
    Seconds(0.6);
    AppOpenAdCover::Tapped();
    EXPECT_EQ(AppOpenAdCover::instance(), nullptr);
    EXPECT_FALSE(game::MyAdManager::IsBannerWanted());  // it was not wanted before

    Report(AppOpenAdCover::ShownOnResumeEvent);
    // Brackets the sixty-second limit without a tap or close: still up at 59.5 seconds, gone at
    // 60.5.
    Seconds(59.5);
    EXPECT_NE(AppOpenAdCover::instance(), nullptr);
    Seconds(1);
    EXPECT_EQ(AppOpenAdCover::instance(), nullptr);
}

}  // namespace
