// The preloading AdMob adapter on the Google Mobile Ads stand-in: its staged start, the shows
// answered once, the banner and the do-not-sell restart.
#include <gtest/gtest.h>

#include "kit/ads/AdMobAdAdapter.h"
#include "kit/ads/AdMobTestFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/consent/DoNotSell.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "platform/SdkAnswer.h"
#include "platform/gma/BannerView.h"

namespace {

using kit::AdMobAdAdapter;
using Result = kit::AbstractAdMediation::RewardedAdResult;
using platform::AnswerMode;
using platform::gma::AdUnitScript;
using platform::gma::GoogleMobileAds;

class AdMobAdAdapterTest : public test::AdMobTestFixture {
protected:
    void Start(bool inter = true) {
        adapter = std::make_unique<AdMobAdAdapter>();
        adapter->Init(platform::gma::AdPosition::Bottom, true, inter);
        // Lets the main loop handle the SDK's answer to the start. The waits in the tests count
        // from here.
        Frames(2);
    }
    void TearDown() override {
        adapter.reset();
        AdMobTestFixture::TearDown();
    }
    std::unique_ptr<AdMobAdAdapter> adapter;
};

TEST_F(AdMobAdAdapterTest, InitializedComesBeforeTheBannerRequestAndTheBuffersFillInStages) {
    size_t callsAtInitialized = 0;
    adapter = std::make_unique<AdMobAdAdapter>();
    // Attached before Init so the event cannot be missed. It notes how many SDK calls had been
    // made by then.
    adapter->Initialized.Add([&] { callsAtInitialized = GoogleMobileAds::Calls().size(); });
    adapter->Init(platform::gma::AdPosition::Bottom, true, true);
    Frames(2);
    EXPECT_EQ(adapter->InitializationState(), kit::AbstractAdMediation::InitState::Initialized);
    ASSERT_GT(callsAtInitialized, 0u);
    // The last call made before the event is the SDK start itself, so the banner call counted
    // below must have come after it.
    EXPECT_EQ(GoogleMobileAds::Calls()[callsAtInitialized - 1].rfind("Initialize", 0), 0u);
    EXPECT_EQ(Calls("CreateBanner"), 1);
    EXPECT_EQ(Calls("InterstitialPreload"), 0);
    // The stages by the clock: at 3.1 s the interstitials are loaded and no rewarded ad is ready,
    // and 2.1 s later, at about 5.2 s, the rewarded buffer is full too.
    Seconds(3.1);
    EXPECT_EQ(Calls("InterstitialPreload"), 1);
    EXPECT_EQ(Calls("LoadInterstitial"), AdMobAdAdapter::InterstitialBufferSize);
    EXPECT_TRUE(adapter->IsInterstitialReady());
    EXPECT_FALSE(adapter->IsRewardedReady());
    Seconds(2.1);
    EXPECT_EQ(Calls("LoadRewarded"), AdMobAdAdapter::RewardedBufferSize);
    EXPECT_TRUE(adapter->IsRewardedReady());
}

TEST_F(AdMobAdAdapterTest, WithoutInterstitialsOnlyTheRewardedBufferStarts) {
    Start(false);
    // Long enough for both stages, so the missing interstitial preload comes from the flag and not
    // from a wait cut short.
    Seconds(6);
    EXPECT_EQ(Calls("InterstitialPreload"), 0);
    EXPECT_FALSE(adapter->IsInterstitialReady());
    EXPECT_TRUE(logs().Contains("AdMobAdAdapter --> GetPreloadConfiguration()  Ad format: Interstitial --> initializeAdFlag is : False"));
    EXPECT_TRUE(adapter->IsRewardedReady());
}

TEST_F(AdMobAdAdapterTest, AThrowingSdkStartLeavesTheAdapterNotInitialized) {
    GoogleMobileAds::SetInitializationThrows(true);
    Start();
    EXPECT_EQ(adapter->InitializationState(), kit::AbstractAdMediation::InitState::NotInitialized);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] AdMobMediationManager.Init() failed: Mobile Ads SDK failed to start"));
    // shown starts as true, so the false below can only come from the callback. A caller waiting
    // for the show gets an answer even when the SDK never started.
    bool answered = false, shown = true;
    adapter->PollAndShowInterstitialAd([&](bool s) { answered = true, shown = s; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(shown);
}

TEST_F(AdMobAdAdapterTest, SdkAnswersFromWorkerThreadsAreHandledOnTheMainThread) {
    GoogleMobileAds::SetInitializationAnswer({AnswerMode::WorkerThread, 0.5});
    GoogleMobileAds::SetDefaultScript(AdUnitScript{.load = {AnswerMode::WorkerThread, 0.2}, .show = {AnswerMode::WorkerThread, 0.1}});
    Start();
    // The simulated clock runs far ahead of the SDK's threads: wait for each answer to be posted.
    Seconds(1);
    // Waits in real time until the worker threads have posted their answers. The next Seconds or
    // Frames call then handles them on the main thread, which is why joins and clock steps take
    // turns in this test.
    platform::SdkAnswer::JoinWorkers();
    Seconds(6);
    platform::SdkAnswer::JoinWorkers();
    Frames(2);
    ASSERT_TRUE(adapter->IsRewardedReady()) << ::testing::PrintToString(GoogleMobileAds::Calls());
    int answers = 0;
    // Starts with a value the test does not expect, so an answer that never comes cannot pass as a
    // success.
    Result result = Result::NotLoaded;
    adapter->PollAndShowRewardedAd([&](Result r) { ++answers, result = r; });
    Seconds(0.5);
    platform::SdkAnswer::JoinWorkers();
    Seconds(1.5);
    platform::SdkAnswer::JoinWorkers();
    Seconds(1.5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(result, Result::Rewarded);
}

TEST_F(AdMobAdAdapterTest, AnInterstitialIsAnsweredOnceAndASecondShowMeanwhileIsRefused) {
    Start();
    // Past the interstitial stage at about 3 s. The rewarded buffer is not needed here.
    Seconds(3.5);
    std::vector<bool> first, second;
    adapter->PollAndShowInterstitialAd([&](bool s) { first.push_back(s); });
    adapter->PollAndShowInterstitialAd([&](bool s) { second.push_back(s); });
    // The refusal arrives within the call, while the first show is answered only as time moves on.
    // The refused show must not reach the SDK, so the count below stays at one.
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(first.empty());
    Seconds(1.5);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(Calls("ShowInterstitial"), 1);
    // The next show destroys the interstitial of the one before.
    adapter->PollAndShowInterstitialAd([&](bool s) { first.push_back(s); });
    EXPECT_EQ(Calls("DestroyInterstitial"), 1);
    Seconds(1.5);
    EXPECT_EQ(first, (std::vector<bool>{true, true}));
}

TEST_F(AdMobAdAdapterTest, RewardedResultsByHowTheShowEnds) {
    struct Case {
        bool rewardEarned, displayFails;
        // The third case earns a reward but fails to display: the failure wins.
        Result expected;
    } cases[] = {{true, false, Result::Rewarded}, {false, false, Result::Cancelled}, {true, true, Result::FailedToDisplay}};
    for (const Case& c : cases) {
        GoogleMobileAds::SetScript(RewardedUnit, AdUnitScript{.displayFails = c.displayFails, .rewardEarned = c.rewardEarned});
        // Destroys the old adapter before Start() builds the next. Assigning the new one alone
        // would let the two overlap for a moment.
        adapter.reset();
        Start();
        Seconds(5.5);
        std::vector<Result> results;
        adapter->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
        Seconds(3);
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.rewardEarned << c.displayFails;
    }
}

TEST_F(AdMobAdAdapterTest, ACloseWithoutRewardAfterARewardedShowStillAnswersCancelledASecondLater) {
    Start();
    Seconds(5.5);
    std::vector<Result> results;
    adapter->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
    Seconds(3);
    // From here the ad closes without a reward. The reward of the show before must be forgotten by
    // now, or this close would pass for one already answered.
    GoogleMobileAds::SetScript(RewardedUnit, AdUnitScript{.rewardEarned = false});
    adapter->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
    Seconds(1.5);
    // 1.5 s into the second show there is still no answer, because Cancelled is given only after
    // the wait that follows the close. It has arrived by 2.5 s.
    EXPECT_EQ(results, std::vector<Result>{Result::Rewarded});
    Seconds(1);
    EXPECT_EQ(results, (std::vector<Result>{Result::Rewarded, Result::Cancelled}));
}

// The reward answers a show before its close: the next show may begin during the close's
// one-second wait, and that wait must not answer it.
TEST_F(AdMobAdAdapterTest, AShowBegunDuringTheCloseWaitOfARewardedShowKeepsItsOwnAnswer) {
    Start();
    Seconds(5.5);
    std::vector<Result> first, second;
    adapter->PollAndShowRewardedAd([&](Result r) { first.push_back(r); });
    // At 1.2 s the first show has been answered by its reward, but the wait after its close is
    // still running.
    Seconds(1.2);
    ASSERT_EQ(first, std::vector<Result>{Result::Rewarded});
    adapter->PollAndShowRewardedAd([&](Result r) { second.push_back(r); });
    Seconds(0.5);
    // 0.5 s into the second show its own reward is not due yet, so an answer here could only come
    // from the first show's wait.
    EXPECT_TRUE(second.empty());
    Seconds(2);
    EXPECT_EQ(second, std::vector<Result>{Result::Rewarded});
    // The wait that ran out in between has not answered the first show again either.
    EXPECT_EQ(first.size(), 1u);
    // A show without reward after those still ends Cancelled a second after its close.
    GoogleMobileAds::SetScript(RewardedUnit, AdUnitScript{.rewardEarned = false});
    adapter->PollAndShowRewardedAd([&](Result r) { second.push_back(r); });
    Seconds(2.5);
    EXPECT_EQ(second, (std::vector<Result>{Result::Rewarded, Result::Cancelled}));
}

TEST_F(AdMobAdAdapterTest, TheBannerShowsOnceLoadedAndHidesAndDestroys) {
    Start();
    auto views = platform::gma::BannerView::Live();
    ASSERT_EQ(views.size(), 1u);
    // The banner is loaded but stays hidden until it is asked for.
    EXPECT_FALSE(views[0]->IsShowing());
    EXPECT_TRUE(adapter->TryShowBannerView());
    EXPECT_TRUE(views[0]->IsShowing());
    adapter->HideBannerView();
    EXPECT_FALSE(views[0]->IsShowing());
    int destroyed = 0;
    adapter->BannerAdDestroyed.Add([&] { ++destroyed; });
    adapter->DestroyBannerView();
    // The view itself must be gone, not just hidden, and the event is raised once for it.
    EXPECT_TRUE(platform::gma::BannerView::Live().empty());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AdMobAdAdapterTest, AFailedFirstBannerLoadIsRetriedAfterTwoSecondsOfRealTime) {
    Script(BannerUnit, AdUnitScript{.fill = false});
    Start();
    EXPECT_EQ(Calls("LoadBanner"), 1);
    // Only the next load can succeed. With 1.5 s passed the count must still be 1, and at 2.5 s
    // the retry has made it 2.
    Script(BannerUnit, AdUnitScript{});
    Seconds(1.5);
    EXPECT_EQ(Calls("LoadBanner"), 1);
    Seconds(1);
    EXPECT_EQ(Calls("LoadBanner"), 2);
    EXPECT_TRUE(adapter->TryShowBannerView());
}

TEST_F(AdMobAdAdapterTest, ADoNotSellChangeRestartsBothBuffersAndTheBannerOnlyOnceStarted) {
    // Set before the adapter starts, so even its first requests carry rdp=1. The counts of 2
    // further down are therefore the first request plus the one after the restart.
    engine::PlayerPrefs::SetInt(kit::DoNotSell::LEGACY_DO_NOT_SELL_KEY, 1);
    adapter = std::make_unique<AdMobAdAdapter>();
    adapter->Init(platform::gma::AdPosition::Bottom, true, true);
    kit::ZelvoGdprManager::DoNotSellChanged.Invoke(true);  // not started yet: nothing happens
    Frames(2);
    Seconds(5.5);
    // The change raised before the start finished was ignored: no buffer was torn down and the
    // banner was loaded once.
    EXPECT_EQ(Calls("InterstitialPreloadDestroy"), 0);
    EXPECT_EQ(Calls("LoadBanner " + std::string(BannerUnit) + " rdp=1"), 1);
    kit::ZelvoGdprManager::DoNotSellChanged.Invoke(true);
    // The restart happens within the Invoke call, with no time passed in between. Each buffer is
    // destroyed and requested anew and the banner is replaced, so ads requested before the change
    // are not kept.
    EXPECT_EQ(Calls("InterstitialPreloadDestroy"), 1);
    EXPECT_EQ(Calls("RewardedPreloadDestroy"), 1);
    EXPECT_EQ(Calls("InterstitialPreload " + std::string(InterUnit) + " rdp=1"), 2);
    EXPECT_EQ(Calls("RewardedPreload " + std::string(RewardedUnit) + " rdp=1"), 2);
    EXPECT_EQ(Calls("DestroyBanner"), 1);
    EXPECT_EQ(Calls("LoadBanner " + std::string(BannerUnit) + " rdp=1"), 2);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] AdMob requests: rdp=1 doNotSell=True"));
}

}  // namespace
