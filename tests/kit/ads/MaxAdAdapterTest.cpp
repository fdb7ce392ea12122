// The MAX adapter over the MAX stand-in: start and set-up order, retries on the capped back-off,
// shows answered once, rewarded results and revenue.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/KitServicesTest.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/MaxAdAdapter.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/qa/AdLogMessage.h"
#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogDeliveryService.h"
#include "engine/time/Time.h"
#include "platform/max/MaxSdk.h"

namespace {

using kit::MaxAdAdapter;
using platform::max::MaxAdUnitScript;
using platform::max::MaxSdk;
using Result = kit::AbstractAdMediation::RewardedAdResult;
using LoadState = kit::AbstractAdMediation::LoadState;

// Each test drives one adapter against a scripted SDK and a clock that moves only through Frames
// and Seconds, so delays of many seconds can be checked exactly. The settings, the SDK script
// table and the ad block state are static, which is why they are cleared before and after a test.
// A test usually scripts an ad unit, calls Start, shows an ad, advances time and then compares the
// recorded callbacks and SDK calls. A script meant for the first load has to be set before Start.
class MaxAdAdapterTest : public test::KitServicesTest {
protected:
    std::vector<bool> muted;

    void SetUp() override {
        KitServicesTest::SetUp();
        Reset();
        kit::ThreadDispatcher::Init();
        auto settings = std::make_shared<kit::ZelvoAdSettings>();
        // The spaces are deliberate: the tests look for calls on "max-banner", so they pass only
        // if the adapter trims the ID before handing it to the SDK.
        settings->_maxAndroidBannerAdUnitId = " max-banner ";
        settings->_maxAndroidInterstitialAdUnitId = "max-inter";
        settings->_maxAndroidRewardedAdUnitId = "max-rewarded";
        kit::AbstractAdMediation::ZelvoAdSettings() = settings;
    }
    void TearDown() override {
        adapter.reset();
        Reset();
        KitServicesTest::TearDown();
    }
    static void Reset() {
        MaxSdk::ResetForTests();
        kit::AbstractAdMediation::ResetForTests();
        kit::AdBlockHelper::ResetForTests();
    }
    // Built with the fixture, before SetUp runs, so the constructor cannot see the settings that
    // SetUp installs. The adapter can pick them up from Init onwards.
    std::unique_ptr<MaxAdAdapter> adapter = std::make_unique<MaxAdAdapter>();
    // Started, every format set up (the set-up waits 3 s, then 2 s).
    void Start() {
        // The mute callback records its argument, which lets a test check that sound goes off for
        // an ad and comes back after it.
        adapter->Init(MaxSdk::BannerPosition::BottomCenter, true, true, std::nullopt,
                      [this](bool m) { muted.push_back(m); }, true);
        Frames(2);
        Seconds(5.5);
    }
    static void Script(const std::string& unit, bool fill) {
        MaxAdUnitScript script;
        script.fill = fill;
        MaxSdk::SetScript(unit, script);
    }
};

TEST_F(MaxAdAdapterTest, StartSetsFlagsAndSetsTheFormatsUpOneAfterAnother) {
    // Set before Init, because the parameter is checked straight after Init with no frame in
    // between.
    kit::AdjustAdapter::SetOfferIdInfo("offer-9");
    int initialized = 0;
    adapter->Initialized.Add([&] { ++initialized; });
    adapter->Init(MaxSdk::BannerPosition::BottomCenter, true, true, std::nullopt, {}, true);
    EXPECT_EQ(MaxSdk::IsDoNotSell(), true);
    EXPECT_EQ(MaxSdk::ExtraParameter("offer_id"), "offer-9");
    Frames(2);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(MaxSdk::CountCalls("LoadBanner max-banner"), 1);
    // The bare method name matches calls for whatever unit, so zero here means no interstitial
    // load was requested at all.
    EXPECT_EQ(MaxSdk::CountCalls("LoadInterstitial"), 0);
    ASSERT_TRUE(MaxSdk::BannerBackgroundColor("max-banner").has_value());
    EXPECT_EQ(MaxSdk::BannerBackgroundColor("max-banner")->a, 0);  // transparent white without a colour
    // 3.1 s passes the 3 s wait for the interstitial but not the further 2 s for rewarded. The
    // next 2.1 s brings the total to 5.2 s, past the 5 s mark.
    Seconds(3.1);
    EXPECT_EQ(MaxSdk::CountCalls("LoadInterstitial max-inter"), 1);
    EXPECT_EQ(MaxSdk::CountCalls("LoadRewarded"), 0);
    Seconds(2.1);
    EXPECT_EQ(MaxSdk::CountCalls("LoadRewarded max-rewarded"), 1);
    EXPECT_TRUE(adapter->IsInterstitialReady());
    EXPECT_TRUE(adapter->IsRewardedReady());

    // A repeated Init must not reach the SDK, even with a different banner position.
    adapter->Init(MaxSdk::BannerPosition::TopLeft, true, true, std::nullopt, {}, false);  // a second Init
    EXPECT_EQ(MaxSdk::CountCalls("Initialize"), 1);
}

TEST_F(MaxAdAdapterTest, FailedLoadsRetryOnTheCappedBackOffAndASuccessResetsIt) {
    // Set before Start so that the very first load already fails and opens the retry series.
    Script("max-inter", false);
    std::vector<double> failedAt;
    MaxSdk::Interstitial().OnAdLoadFailedEvent.Add(
        [&](const std::string&, const platform::max::MaxErrorInfo&) { failedAt.push_back(engine::Time::realtimeSinceStartupAsDouble()); });
    Start();
    // The first failure comes about 3 s into Start, so failures fall near 3, 5, 9, 17, 33, 65 and
    // 97 s. Start takes 5.5 s and this wait 95 s, ending near 100.5 s: seven failures, with the
    // eighth not due until 129 s.
    Seconds(2 + 4 + 8 + 16 + 32 + 32 + 1);
    ASSERT_EQ(failedAt.size(), 7u);
    const double expected[] = {2, 4, 8, 16, 32, 32};
    // Seven failures give six gaps. The last two are both 32, which proves the cap, since plain
    // doubling would give 64.
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(failedAt[i + 1] - failedAt[i], expected[i], 0.1) << i;

    Script("max-inter", true);  // a success resets the back-off
    // One second more than the longest delay, so the pending retry is certain to run and find the
    // new fill.
    Seconds(33);
    ASSERT_TRUE(adapter->IsInterstitialReady());
    // Switched back before the show, so the ad already loaded can still be displayed while the
    // reload after its close fails.
    Script("max-inter", false);
    adapter->ShowInterstitial([](bool) {});
    Seconds(1.5);  // the close loads again, which fails
    const size_t before = failedAt.size();
    // The reload fails about 1 s after the show and its retry follows 2 s later, at about 3 s.
    // This window runs from 1.5 s to 3.7 s and holds just that one failure. Without the reset the
    // retry would come 32 s later and the count would not move.
    Seconds(2.2);
    EXPECT_EQ(failedAt.size(), before + 1);
    Script("max-inter", true);
    EXPECT_EQ(MaxAdAdapter::RetryDelaySeconds(1), 2);
}

TEST_F(MaxAdAdapterTest, InterstitialIsAnsweredOnceWhenHiddenAndNotWhileLoading) {
    MaxAdUnitScript slow;
    // The load starts at 3 s and answers at 13 s, so it is still running when Start returns at 5.5
    // s.
    slow.load = {platform::AnswerMode::MainThreadLater, 10};
    MaxSdk::SetScript("max-inter", slow);
    Start();
    std::vector<bool> answers;
    adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    // A show with nothing ready is answered inside the call, without advancing a frame.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(MaxSdk::CountCalls("LoadInterstitial"), 1);  // still loading: no second load

    Seconds(10.5);
    ASSERT_TRUE(adapter->IsInterstitialReady());
    answers.clear();
    adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_TRUE(answers.empty());
    Seconds(1.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Only the displayed ad touched the sound; the refused show before it left no entry.
    EXPECT_EQ(muted, (std::vector<bool>{true, false}));
    EXPECT_EQ(MaxSdk::CountCalls("LoadInterstitial"), 2);  // loaded again after the close
}

TEST_F(MaxAdAdapterTest, RewardedResultsByHowTheAdEnded) {
    Start();
    struct Case {
        bool reward;
        bool displayFails;
        Result expected;
    };
    // In the third case the script grants a reward but the display fails, and the failed display
    // decides the result.
    for (const Case c : {Case{true, false, Result::Rewarded}, Case{false, false, Result::Cancelled},
                         Case{true, true, Result::FailedToDisplay}}) {
        MaxAdUnitScript script;
        script.rewardEarned = c.reward;
        script.displayFails = c.displayFails;
        MaxSdk::SetScript("max-rewarded", script);
        // Gives a reload left from the previous round time to finish before the ready check.
        Seconds(1);
        ASSERT_TRUE(adapter->IsRewardedReady());
        std::vector<Result> answers;
        adapter->ShowRewardedAd([&](Result r) { answers.push_back(r); });
        Seconds(1.5);
        EXPECT_EQ(answers, std::vector<Result>{c.expected});
    }
    MaxAdUnitScript none;
    none.fill = false;
    MaxSdk::SetScript("max-rewarded", none);
    adapter->ShowRewardedAd([](Result) {});  // the ad loaded after the failed display
    Seconds(1.5);                             // and the reload after its close finds no fill
    std::vector<Result> answers;
    adapter->ShowRewardedAd([&](Result r) { answers.push_back(r); });
    EXPECT_EQ(answers, std::vector<Result>{Result::NotLoaded});
}

TEST_F(MaxAdAdapterTest, RevenueIsRaisedOnTheMainThreadAndAStartThatThrowsLeavesItNotStarted) {
    MaxAdUnitScript paying;
    paying.revenue = 0.004;
    MaxSdk::SetScript("max-inter", paying);
    Start();
    std::vector<std::string> paid;
    adapter->AdRevenuePaid.Add([&](const std::string& unit, const platform::max::MaxAdInfo& info) {
        paid.push_back(unit + " " + info.AdFormat);
    });
    adapter->ShowInterstitial([](bool) {});
    // The revenue event must not be raised inside the show call; it is handed over and arrives
    // with the next frame.
    EXPECT_TRUE(paid.empty());
    Frames(1);
    EXPECT_EQ(paid, std::vector<std::string>{"max-inter INTER"});

    MaxAdAdapter other;
    // Init has to swallow the SDK's exception, since one that escaped would fail the test, and
    // leave the state as if it had never started.
    MaxSdk::SetInitializationThrows(true);
    other.Init(MaxSdk::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
    EXPECT_EQ(other.InitializationState(), kit::AbstractAdMediation::InitState::NotInitialized);
}

}  // namespace

namespace {

TEST_F(MaxAdAdapterTest, WithQaLoggingOnEveryLoadShowAndRevenueIsRecordedUnderMax) {
    // Logging is enabled before Start because the load records are written during set-up.
    kit::LogDeliveryService::InitializeOnLoad();
    kit::LogDeliveryService::Instance().SetLoggingEnabled(true);
    MaxAdUnitScript paying;
    paying.revenue = 0.02;
    paying.placement = "level_end";
    MaxSdk::SetScript("max-inter", paying);
    Script("max-rewarded", false);
    Start();
    adapter->ShowInterstitial([](bool) {});
    Seconds(1.5);
    std::vector<std::string> seen;
    // Reading empties the buffer, so the records are walked once and kept as strings. The cast is
    // needed because Buffer() gives const access.
    for (auto& m : const_cast<kit::LogBuffer&>(kit::LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages()) {
        auto ad = std::dynamic_pointer_cast<const kit::AdLogMessage>(m);
        // The session also holds messages that are not about ads, and these are skipped.
        if (!ad) continue;
        EXPECT_EQ(ad->mediation, "max");
        seen.push_back(ad->adEventType + " " + ad->adType);
        if (ad->adEventType == "REVENUE") {
            EXPECT_EQ(ad->revenue, 0.02);
            EXPECT_EQ(ad->currency, "USD");
            EXPECT_EQ(ad->placement, "level_end");
        }
        if (ad->adEventType == "LOAD_FAILED") {
            // The rewarded unit without fill is the one scripted to fail, and its failure must
            // carry the code as text.
            EXPECT_EQ(ad->errorCode, "204");
        }
    }
    // Only presence is checked, so the order of the records is free to change.
    for (const char* expected : {"LOADED banner", "LOADED interstitial", "LOAD_FAILED rewarded", "SHOWN interstitial",
                                 "REVENUE interstitial"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << expected;
}

}  // namespace
