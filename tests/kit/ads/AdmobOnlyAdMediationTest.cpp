// The AdMob-only mediation: the interstitial gate with the game's rules and the cooldown, the
// choice between the preloading adapter and the backfill, and the awaitable forms.
#include <gtest/gtest.h>

#include "kit/ads/AdMobTestFixture.h"
#include "platform/Attribution.h"

namespace {

using kit::AbstractAdMediation;
using kit::AdmobOnlyAdMediation;
using Result = AbstractAdMediation::RewardedAdResult;
using platform::gma::AdUnitScript;

// A backfill whose readiness and answers the test sets.
class FakeBackfill : public kit::IAdMobBackfillAdapter {
public:
    // Set by the constructor and cleared by the destructor, so null means that the mediation holds
    // no backfill. This works for one live fake at a time.
    static inline FakeBackfill* last = nullptr;
    FakeBackfill() { last = this; }
    ~FakeBackfill() override { last = nullptr; }
    // Stays empty until the mediation starts the backfill, which lets a test tell a backfill that
    // was created from one that was started.
    void InitWithoutMobileAdsInitialization(platform::gma::AdPosition position, bool, bool) override { started = position; }
    bool IsInterstitialReady() const override { return ready; }
    bool IsRewardedReady() const override { return ready; }
    // Answers inside the call, with no frame in between. The test of the awaitable forms depends
    // on that.
    void ShowInterstitial(std::function<void(bool)> done) override {
        ++interstitialShows;
        done(true);
    }
    void ShowRewardedAd(std::function<void(Result)> done) override {
        ++rewardedShows;
        done(Result::Rewarded);
    }
    std::optional<platform::gma::AdPosition> started;
    bool ready = true;
    int interstitialShows = 0, rewardedShows = 0;
};

class AdmobOnlyAdMediationTest : public test::AdMobTestFixture {
protected:
    // Empty getters set no limit: with both left out, a loaded interstitial may be shown right
    // after the start. The 5.5 s let the preloading adapter and then the backfill come up. A
    // script for a unit has to be set before this call, because the first loads happen in here.
    void Start(AbstractAdMediation::IntGetter interval = {}, AbstractAdMediation::BoolGetter showInterstitial = {}) {
        AdmobOnlyAdMediation::Instance().Init(settings, AbstractAdMediation::BannerPosition::TopCenter, std::nullopt, {}, {}, {},
                                              std::move(showInterstitial), std::move(interval), {}, false);
        Frames(2);
        Seconds(5.5);
    }
    static AdmobOnlyAdMediation& M() { return AdmobOnlyAdMediation::Instance(); }
    // Collects the answers in a list instead of a flag, so that a missing or repeated answer fails
    // the comparison. The 1.5 s cover the scripted ad up to its close.
    std::vector<bool> ShowInterstitial() {
        std::vector<bool> answers;
        M().ShowInterstitial([&answers](bool s) { answers.push_back(s); });
        Seconds(1.5);
        return answers;
    }
};

TEST_F(AdmobOnlyAdMediationTest, TheCooldownCountsFromTheLastInterstitialOnRealTime) {
    double now = 40;
    // The cooldown reads this clock, so running frames does not move it; only changes to the
    // variable do.
    AdmobOnlyAdMediation::RealtimeClock = [&] { return now; };
    Start([] { return 60; });
    now = 50;
    // At 50 neither the 10 s since the start nor the 50 s since zero reach the interval of 60 s,
    // yet nothing blocks: there is no cooldown before the first interstitial.
    EXPECT_EQ(M().GetInterstitialBlockReason(), std::nullopt);
    M().ShowInterstitial({});
    // The clock moves between the show at 50 and the close, to tell the two apart. At 159.9 a
    // stamp from the show would be 109.9 s old and allow an ad, while the stamp from the close is
    // 59.9 s old and blocks. At 160.0 the full 60 s have passed, and that is enough.
    now = 100.0;  // the ad closes at 100.0 s
    Seconds(1.5);
    now = 159.9;
    EXPECT_EQ(M().GetInterstitialBlockReason(), "cooldown");
    EXPECT_FALSE(M().IsInterstitialAdReady());
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{false});
    now = 160.0;
    EXPECT_EQ(M().GetInterstitialBlockReason(), std::nullopt);
    EXPECT_TRUE(M().IsInterstitialAdReady());
}

TEST_F(AdmobOnlyAdMediationTest, TheStampAndTheCloseEventComeWithTheAdaptersAnswer) {
    double now = 10;
    AdmobOnlyAdMediation::RealtimeClock = [&] { return now; };
    Start([] { return 60; });
    int closed = 0;
    M().InterstitialAdClosed.Add([&] { ++closed; });
    now = 42;
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{true});
    EXPECT_EQ(closed, 1);
    // 59 s after the stamp at 42 the cooldown still holds. Counted from the start at 10 it would
    // be 91 s and already over.
    now = 42 + 59;
    EXPECT_EQ(M().GetInterstitialBlockReason(), "cooldown");
}

TEST_F(AdmobOnlyAdMediationTest, TheGameRuleAndAnEmptyBufferAreTheBlockReasons) {
    bool allowed = false;
    Script(InterUnit, AdUnitScript{.fill = false});
    Start({}, [&] { return allowed; });
    // Both reasons apply here, as the game forbids the ad and the unit has no fill. The game's
    // rule is checked first, so it is the one reported.
    EXPECT_EQ(M().GetInterstitialBlockReason(), "game_rule");
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{false});
    // The getter is asked again on each check, so the change counts without a new start.
    allowed = true;
    EXPECT_EQ(M().GetInterstitialBlockReason(), "not_loaded");
    EXPECT_EQ(M().IsInterstitialLoadedForQa(), false);
}

TEST_F(AdmobOnlyAdMediationTest, BeforeThePreloadStartThereIsNoBackfillAndEveryShowAnswersFalse) {
    kit::IAdMobBackfillAdapter::RegisterMaker([] { return std::make_unique<FakeBackfill>(); });
    // The initialization answer comes after 100 s, far beyond the 5.5 s that Start waits. The
    // maker has not been called by then, and a show must still answer once instead of leaving the
    // caller waiting.
    platform::gma::GoogleMobileAds::SetInitializationAnswer({platform::AnswerMode::MainThreadLater, 100});
    Start();
    EXPECT_EQ(FakeBackfill::last, nullptr);
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{false});
    std::vector<bool> rewarded;
    M().ShowRewardedAd([&](bool r) { rewarded.push_back(r); });
    EXPECT_EQ(rewarded, std::vector<bool>{false});
}

TEST_F(AdmobOnlyAdMediationTest, TheBackfillStartsAtTheBottomAfterThePreloadAdapter) {
    kit::IAdMobBackfillAdapter::RegisterMaker([] { return std::make_unique<FakeBackfill>(); });
    int adMobStarted = 0;
    M().AdMobInitialized.Add([&] { ++adMobStarted; });
    Start();
    ASSERT_NE(FakeBackfill::last, nullptr);
    // Start asks for the top banner position, but the backfill is always told Bottom. The fake
    // creates no banner view, so the single live view below belongs to the preloading adapter.
    EXPECT_EQ(FakeBackfill::last->started, platform::gma::AdPosition::Bottom);
    EXPECT_EQ(adMobStarted, 1);
    ASSERT_EQ(platform::gma::BannerView::Live().size(), 1u);
    EXPECT_EQ(platform::gma::BannerView::Live()[0]->Position(), platform::gma::AdPosition::Top);
}

TEST_F(AdmobOnlyAdMediationTest, ARewardedShowMovesToTheBackfillOnlyWhenThePreloadedAdFailedToDisplay) {
    kit::IAdMobBackfillAdapter::RegisterMaker([] { return std::make_unique<FakeBackfill>(); });
    // Each row holds a script, the expected answer and the expected number of backfill shows. A
    // failed display goes on to the fake, which rewards, giving true and 1. An ad that was seen
    // but closed without a reward gives false and 0: the player gets no second ad.
    for (auto [script, expected, backfillShows] :
         {std::tuple{AdUnitScript{.displayFails = true}, true, 1}, {AdUnitScript{.rewardEarned = false}, false, 0}}) {
        Script(RewardedUnit, script);
        // Without the reset the second round would keep the first round's mediation and fake,
        // whose count already stands at 1.
        AdmobOnlyAdMediation::ResetForTests();
        Start();
        std::vector<bool> answers;
        M().ShowRewardedAd([&](bool r) { answers.push_back(r); });
        Seconds(3);
        EXPECT_EQ(answers, std::vector<bool>{expected});
        EXPECT_EQ(FakeBackfill::last->rewardedShows, backfillShows);
    }
}

TEST_F(AdmobOnlyAdMediationTest, AnInterstitialTheAdapterCouldNotShowDoesNotTryTheBackfill) {
    kit::IAdMobBackfillAdapter::RegisterMaker([] { return std::make_unique<FakeBackfill>(); });
    Script(InterUnit, AdUnitScript{.displayFails = true});
    Start();
    // Unlike a rewarded show, a failed interstitial display ends with false even though the fake
    // reports itself ready.
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{false});
    EXPECT_EQ(FakeBackfill::last->interstitialShows, 0);
    // With the preloaded buffer empty, the ready backfill serves.
    Script(InterUnit, AdUnitScript{.fill = false});
    AdmobOnlyAdMediation::ResetForTests();
    // The preloader is reset along with the mediation, so that the new start fills its buffer
    // under the no-fill script and finds nothing.
    platform::gma::InterstitialAdPreloader::ResetForTests();
    Start();
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{true});
    EXPECT_EQ(FakeBackfill::last->interstitialShows, 1);
}

TEST_F(AdmobOnlyAdMediationTest, TheAwaitableFormsCompleteAtTheNextDispatcherRun) {
    kit::IAdMobBackfillAdapter::RegisterMaker([] { return std::make_unique<FakeBackfill>(); });
    // An empty rewarded unit sends the show straight to the fake.
    Script(RewardedUnit, AdUnitScript{.fill = false});
    Start();
    engine::Task<bool> task = M().ShowRewardedAdAsync();  // the fake backfill answers at once
    // Although the answer is already there, the task completes on the next frame, so code that
    // awaits it does not continue inside the ad's callback.
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

TEST_F(AdmobOnlyAdMediationTest, PaidValuesGoToAttributionInUnitsOfTheCurrency) {
    Script(InterUnit, AdUnitScript{.revenueMicros = 1234567, .currency = "EUR"});
    Start();
    int paid = 0;
    // Counts only events that carry the raw value in millionths.
    M().AdMobAdPaid.Add([&](const platform::gma::AdValue& v) { paid += v.Value == 1234567; });
    ShowInterstitial();
    EXPECT_EQ(paid, 1);
    ASSERT_EQ(platform::Attribution::TrackedAdRevenue().size(), 1u);
    // Attribution gets whole currency units: 1234567 / 1000000 = 1.234567 EUR.
    EXPECT_EQ(platform::Attribution::TrackedAdRevenue()[0], (platform::AttributionAdRevenue{"admob_sdk", 1.234567, "EUR"}));
}

TEST_F(AdmobOnlyAdMediationTest, AWantedBannerIsShownWhenItLoadsAndHidingClearsBothFlags) {
    platform::gma::GoogleMobileAds::SetScript(BannerUnit, AdUnitScript{.load = {platform::AnswerMode::MainThreadLater, 1}});
    Start();
    M().ShowBanner();
    // The wish is recorded at once. Visibility is checked only after 1.5 s, longer than the 1 s
    // that the scripted load takes to answer.
    EXPECT_TRUE(M().ShouldDisplayBannerView());
    Seconds(1.5);
    EXPECT_TRUE(platform::gma::BannerView::Live()[0]->IsShowing());
    int hidden = 0;
    M().BannerAdHidden.Add([&] { ++hidden; });
    M().HideBanner();
    // No frame runs after HideBanner, so both flags, the view and the event have to change within
    // that call.
    EXPECT_FALSE(M().ShouldDisplayBannerView());
    EXPECT_FALSE(M().IsBannerViewVisible());
    EXPECT_FALSE(platform::gma::BannerView::Live()[0]->IsShowing());
    EXPECT_EQ(hidden, 1);
}

}  // namespace
