// App-open ads in the running game: started by the ad service once AdMob has started, on the
// game's hooks, and shown under the game's cover when the player comes back after the gap.
#include <string>

#include "app/AppLifecycle.h"
#include "game/services/AppOpenAdCover.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "platform/gma/AppOpenAd.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"

namespace {

using game::AppOpenAdCover;

class AppOpenAdsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        test::AdStandIns::SetShowSeconds(3);
        test::AdStandIns::Start(false, true);
    }
    void LeaveAndReturn(double awaySeconds = 3) {
        app::LeaveApp(engine());
        Seconds(awaySeconds);
        app::ReturnToApp(engine());
        Frames(2);
    }
    static int Shows() { return platform::gma::AppOpenAd::CountCalls("ShowAppOpen"); }
};

TEST_F(AppOpenAdsTest, AReturnAfterTheGapShowsAnAdUnderTheCoverButNotDuringARewardedAd) {
    ASSERT_TRUE(kit::AppOpenAdAdapter::IsInitialized());
    ASSERT_TRUE(kit::AppOpenAdAdapter::CanShowAd());
    LeaveAndReturn();  // inside the 60 s gap from the start
    EXPECT_EQ(Shows(), 0);

    Seconds(60);
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 1);
    EXPECT_NE(AppOpenAdCover::instance(), nullptr);
    EXPECT_EQ(AnalyticsEvents("c_ad_openads_onresume_total"), 1);
    Seconds(1.5);
    EXPECT_EQ(AppOpenAdCover::instance(), nullptr);
    EXPECT_EQ(AnalyticsEvents("c_ad_openads_impression_total"), 1);

    // A rewarded ad on screen when the player comes back keeps the app-open ad away.
    Seconds(61);
    bool earned = false;
    game::MyAdManager::ShowRewardedAd([&](bool e) { earned = e; });
    LeaveAndReturn(2.5);  // past the quick-return window; the reward comes after 3 s: the ad is still up
    EXPECT_EQ(Shows(), 1);
    Seconds(3);
    EXPECT_TRUE(earned);
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 2);
}

}  // namespace
