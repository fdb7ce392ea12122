/*
 * Drives the ad manager from start-up to shown ads and checks the order of scene changes, the
 * callbacks, the ad count and the analytics events. The scene hooks are replaced by lambdas that
 * write to a list, and the test ads last a fixed time, so a test moves the clock and then compares
 * what was recorded. Ads must be started with StartAds before an ad can be shown; one test leaves
 * this out on purpose. The banner tests work on the wanted state and the reserved height, which
 * depend on level, screen and the elements on view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/core/SDKInitConfig.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "support/AdStandIns.h"
#include "platform/AnalyticsRecorder.h"
#include "game/services/NotchBottomScript.h"
#include "support/ServicesFixture.h"

namespace {

using game::MyAdManager;
using AfterAd = MyAdManager::LoadingSceneAfterInterstitial;
using platform::AnalyticsRecorder;

class MyAdManagerTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        MyAdManager::Hooks::loadAdScene = [this](AfterAd type) {
            // The " (ad on)" suffix makes the order visible: a plain "load Win" proves that the
            // scene was asked for while no ad was showing, and a plain "unload" that the ad had
            // already closed.
            road.push_back("load " + std::string(MyAdManager::ToString(type)) + (test::AdStandIns::IsShowing() ? " (ad on)" : ""));
        };
        MyAdManager::Hooks::unLoadAdScene = [this] {
            road.push_back(std::string("unload") + (test::AdStandIns::IsShowing() ? " (ad on)" : ""));
        };
        // The waits in the tests are built on these 3 seconds: 2 s is still inside the ad, 3.1 s
        // is just after it.
        test::AdStandIns::SetShowSeconds(3);
    }
    // The two flags decide whether an ad of each kind can be had. The frame run afterwards lets a
    // test use the manager right after this call.
    void StartAds(bool interstitialFill, bool rewardedFill = false) {
        test::AdStandIns::Start(interstitialFill, rewardedFill);
        Frames(1);
    }
    void SetRemoteInt(const std::string& key, int value) {
        platform::RemoteConfig::SetRemoteValue(key, platform::RemoteConfig::Value(int64_t(value)));
        CompleteFirstFetch();
    }
    std::vector<std::string> road;
};

// A start-up step is recorded as Pending from its registration: only an ended step counts.
TEST_F(MyAdManagerTest, InitializedOnlyOnceTheAdStepHasEnded) {
    EXPECT_FALSE(MyAdManager::IsInitialized());  // no step at all
    // runs decides whether the step is started at all, succeeds is the result it ends with, and
    // expected is the answer of IsInitialized() afterwards. Failed and skipped steps count as
    // ended too, so game code waiting for the ads is not held up by them.
    struct Case {
        const char* name;
        bool runs;
        bool succeeds;
        bool expected;
    };
    const Case cases[] = {
        {"completed", true, true, true},
        {"failed", true, false, true},
        {"skipped", false, true, true},
    };
    for (const auto& c : cases) {
        kit::ZelvoThirdPartyInitiator::ResetForTests();
        // The lambda holds a copy of this source, yet the result set on the outer one below ends
        // the step, because copies share one task.
        engine::TaskCompletionSource<bool> finish;
        auto step = std::make_shared<kit::SDKInitConfig>("AdManager", [finish]() mutable { return finish.task(); });
        step->SetShouldInitialize(c.runs);
        step->SetTimeoutMs(0);
        std::vector<kit::ZelvoThirdPartyInitiator::Step> steps{step};
        auto run = kit::ZelvoThirdPartyInitiator::Init(std::move(steps));
        ASSERT_NE(kit::ZelvoThirdPartyInitiator::GetSdkResult("AdManager"), nullptr) << c.name;
        // A skipped step has no running phase to check and its source is never given a result; it
        // must count as ended without one.
        if (c.runs) {
            Frames(2);
            EXPECT_FALSE(MyAdManager::IsInitialized()) << c.name << ": still running";
            finish.TrySetResult(c.succeeds);
        }
        Frames(2);
        EXPECT_EQ(MyAdManager::IsInitialized(), c.expected) << c.name;
    }
}

TEST_F(MyAdManagerTest, InterstitialGoesThroughTheAdSceneAndCountsTheShownAd) {
    StartAds(true);
    EXPECT_TRUE(MyAdManager::IsInitialized());
    ASSERT_TRUE(MyAdManager::IsInterstitialReady());
    int callbacks = 0;
    MyAdManager::ShowInterstitial([&](bool) { ++callbacks; }, AfterAd::Win);
    // The load is recorded before any frame has run, so the hook is called inside ShowInterstitial
    // itself.
    EXPECT_EQ(road, std::vector<std::string>{"load Win"});  // before the ad is asked for
    Seconds(2);
    EXPECT_EQ(road.size(), 1u);
    // 2 + 1.1 = 3.1 s, just past the 3 s ad, so the unload must come from the closing of the ad.
    Seconds(1.1);
    EXPECT_EQ(road, (std::vector<std::string>{"load Win", "unload"}));
    // With a scene type, the unload hook carries the game on and the callback stays silent, even
    // though the ad was shown.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(MyAdManager::InterstitialAdCount(), 1);
    // The whole list is compared, so an event sent twice or in another order fails as well.
    EXPECT_EQ(AnalyticsRecorder::Names(),
              (std::vector<std::string>{"c_interstitial", "c_interstitialshown", "c_ad_interstitial_total"}));
    EXPECT_EQ(AnalyticsRecorder::Last("c_interstitial")->Text("result"), "shown");
}

// With the service running but no ad to show, the ad scene is still loaded and unloaded; a missing
// unload would leave the player on it. Nothing is counted or reported.
TEST_F(MyAdManagerTest, AnInterstitialNotShownStillLandsOnTheSceneOfTheType) {
    StartAds(false);
    int callbacks = 0;
    MyAdManager::ShowInterstitial([&](bool) { ++callbacks; }, AfterAd::NextLevel);
    Frames(2);
    EXPECT_EQ(road, (std::vector<std::string>{"load NextLevel", "unload"}));
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(MyAdManager::InterstitialAdCount(), 0);
    EXPECT_TRUE(AnalyticsRecorder::Events().empty());
}

// StartAds is left out here. The answer comes through the callback, exactly once, and no scene
// hook runs, so a caller has to continue by itself on false.
TEST_F(MyAdManagerTest, WithoutTheAdServiceOnlyTheCallbackAnswersFalse) {
    std::vector<bool> answers;
    MyAdManager::ShowInterstitial([&](bool shown) { answers.push_back(shown); }, AfterAd::Home);
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(road.empty());
}

TEST_F(MyAdManagerTest, TypeNoneShowsTheAdWithoutAnySceneChange) {
    StartAds(true);
    // An empty callback is accepted. With None neither hook runs, yet the ad still adds to the
    // count.
    MyAdManager::ShowInterstitial({}, AfterAd::None);
    Seconds(3.1);
    EXPECT_TRUE(road.empty());
    EXPECT_EQ(MyAdManager::InterstitialAdCount(), 1);
}

TEST_F(MyAdManagerTest, ARewardedAdHoldsTheNextInterstitialBackForTheCap) {
    StartAds(true, true);
    game::CoreAccess::SetCurrentLevel(12);
    std::vector<bool> watched;
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_inventory, [&](bool w) { watched.push_back(w); });
    Seconds(3.1);
    ASSERT_EQ(watched, std::vector<bool>{true});
    EXPECT_FALSE(MyAdManager::IsInterstitialReady());
    // The wait ends between the two checks: 29 s after the reward the interstitial is still held
    // back, at 29 + 1.1 = 30.1 s it is ready.
    Seconds(29);
    EXPECT_FALSE(MyAdManager::RewardedToInterstitialCapPassed());
    Seconds(1.1);
    EXPECT_TRUE(MyAdManager::IsInterstitialReady());

    EXPECT_EQ(AnalyticsRecorder::Names(),
              (std::vector<std::string>{"c_ad_rewarded_total", "c_ad_rewarded_gameplay_total", "c_ad", "c_rewarded"}));
    const auto* ad = AnalyticsRecorder::Last("c_ad");
    EXPECT_EQ(ad->ParameterNames(), (std::vector<std::string>{"adType", "adPlace", "language", "levelNumber"}));
    // adPlace keeps the underscore of the type's name, while source in c_rewarded has none.
    // Reports that join the two have to allow for that.
    EXPECT_EQ(ad->Text("adPlace"), "_inventory");
    EXPECT_EQ(ad->Long("levelNumber"), 12);
    EXPECT_EQ(AnalyticsRecorder::Last("c_rewarded")->Text("source"), "inventory");
}

// Calls the reporting directly, without an ad. The end screen and logic_continue placements send
// the current level, 7, while shop and bonus send -1. Bonus and logic_continue have no total of
// their own, only the common one.
TEST_F(MyAdManagerTest, RewardedPlacementsReportTheirOwnEvents) {
    struct Case {
        MyAdManager::AdType type;
        std::vector<std::string> names;
        int64_t level;
    };
    game::CoreAccess::SetCurrentLevel(7);
    const Case cases[] = {
        {MyAdManager::AdType::c_rewarded_shop, {"c_ad_rewarded_total", "c_ad_rewarded_shop_total", "c_ad"}, -1},
        {MyAdManager::AdType::c_rewarded_bonus, {"c_ad_rewarded_total", "c_ad"}, -1},
        {MyAdManager::AdType::c_rewarded_endscreen, {"c_ad_rewarded_total", "c_ad_rewarded_levelend_total", "c_ad"}, 7},
        {MyAdManager::AdType::c_rewarded_logic_continue, {"c_ad_rewarded_total", "c_ad"}, 7},
    };
    for (const auto& c : cases) {
        // Without clearing, the names of the earlier cases would stay in the list and the
        // comparison would fail from the second case on.
        AnalyticsRecorder::Clear();
        MyAdManager::SendRewardedFirebaseEvent(c.type);
        EXPECT_EQ(AnalyticsRecorder::Names(), c.names) << MyAdManager::ToString(c.type);
        EXPECT_EQ(AnalyticsRecorder::Last("c_ad")->Long("levelNumber"), c.level) << MyAdManager::ToString(c.type);
    }
}

// Only interstitials have fill here. The rewarded request answers false once, and since no ad was
// watched it neither starts the wait before the next interstitial nor sends an event.
TEST_F(MyAdManagerTest, ARewardedRequestWithoutAnAdAndWithoutRewardChangesNothing) {
    StartAds(true, false);
    std::vector<bool> watched;
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_shop, [&](bool w) { watched.push_back(w); }, "shop_button");
    Frames(2);
    EXPECT_EQ(watched, std::vector<bool>{false});
    EXPECT_TRUE(MyAdManager::RewardedToInterstitialCapPassed());
    EXPECT_TRUE(AnalyticsRecorder::Events().empty());
}

TEST_F(MyAdManagerTest, ReservedBannerHeightFollowsTheWantedBanner) {
    StartAds(false);
    game::CoreAccess::SetCurrentLevel(1);
    // No banner has been asked for yet, so no room is reserved whatever the screen is.
    EXPECT_EQ(MyAdManager::ReservedBannerHeightInPixels(), 0);
    engine::Screen::SetResolution(1080, 1920);
    test::AdStandIns::SetAdaptiveBannerHeightDp(56);
    test::AdStandIns::SetDeviceScale(2.75f);
    MyAdManager::ShowBanner();
    // 56 dp x 2.75 = 154 pixels. The shorter side is 1080 / 2.75, about 393 units, so this is a
    // phone.
    EXPECT_FLOAT_EQ(MyAdManager::ReservedBannerHeightInPixels(), 154);
    // The adaptive height is asked for again only when the screen size changes.
    test::AdStandIns::SetAdaptiveBannerHeightDp(30);  // below the phone's floor of 50
    EXPECT_FLOAT_EQ(MyAdManager::ReservedBannerHeightInPixels(), 154);
    engine::Screen::SetResolution(1920, 1080);
    // Turning the screen makes the height be asked for again: 30 is raised to the floor of 50, and
    // 50 x 2.75 = 137.5.
    EXPECT_FLOAT_EQ(MyAdManager::ReservedBannerHeightInPixels(), 137.5f);
    // A shorter side of 600 units and more is a tablet, with a floor of 90.
    test::AdStandIns::SetDeviceScale(1.5f);
    // The resolution is set after the scale because its change triggers the new calculation. 1600
    // / 1.5 is about 1067 units, so the tablet floor applies: 30 becomes 90, and 90 x 1.5 = 135.
    engine::Screen::SetResolution(1600, 2560);
    EXPECT_FLOAT_EQ(MyAdManager::ReservedBannerHeightInPixels(), 135);
    MyAdManager::HideBanner();
    EXPECT_EQ(MyAdManager::ReservedBannerHeightInPixels(), 0);
}

// The first level is inclusive: with a value of 3, level 2 is refused and level 3 accepted.
// ShowBanner is called again after the level change, so the test does not depend on a refused
// request being remembered.
TEST_F(MyAdManagerTest, BannerIsAskedForOnlyFromTheFirstBannerLevel) {
    StartAds(false);
    game::CoreAccess::SetCurrentLevel(2);
    SetRemoteInt("first_banner_level", 3);
    MyAdManager::ShowBanner();
    EXPECT_FALSE(MyAdManager::IsBannerWanted());
    game::CoreAccess::SetCurrentLevel(3);
    MyAdManager::ShowBanner();
    EXPECT_TRUE(MyAdManager::IsBannerWanted());
}

TEST_F(MyAdManagerTest, BannerStaysOffUntilHomeStartedAndWhileABannerFreeElementShows) {
    StartAds(false);
    game::CoreAccess::SetCurrentLevel(1);
    EXPECT_TRUE(MyAdManager::BannerMustBeOff());
    // The scene-loaded handler passes the decision on to the ad service, so it is called again
    // after mainMenuStarted changes.
    game::NotchBottomScript::OnSceneLoadedStatic({}, engine::LoadSceneMode::Single);
    EXPECT_FALSE(kit::ZelvoAdService::ShouldDisplayBannerView());
    game::MyAdManager::mainMenuStarted = true;
    game::NotchBottomScript::OnSceneLoadedStatic({}, engine::LoadSceneMode::Single);
    EXPECT_TRUE(kit::ZelvoAdService::ShouldDisplayBannerView());
    auto* panel = engine::GameObject::Create("FullScreenPanel");
    panel->AddComponent<game::NotchBottomScript>();
    EXPECT_FALSE(kit::ZelvoAdService::ShouldDisplayBannerView());  // hidden when the element is enabled
    EXPECT_TRUE(MyAdManager::BannerMustBeOff());
    // Deactivating the element is enough to lift its hold on the banner; the object need not be
    // destroyed.
    panel->SetActive(false);
    EXPECT_FALSE(MyAdManager::BannerMustBeOff());
}

}  // namespace
