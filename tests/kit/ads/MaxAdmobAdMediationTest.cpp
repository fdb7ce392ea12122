// The MAX-first mediation over the MAX and Google Mobile Ads stand-ins: the interstitial gate and
// its cooldown, the AdMob backfill in the same request, rewarded results that end a request or
// move it on, banner arbitration, and shows asked for while one is pending.
#include <gtest/gtest.h>

#include <vector>

#include "kit/ads/AdMobBackfillAdAdapter.h"
#include "kit/ads/AdMobTestFixture.h"
#include "platform/gma/BannerView.h"

namespace {

using kit::AbstractAdMediation;
using kit::MaxAdmobAdMediation;
using platform::max::MaxAdUnitScript;
using platform::max::MaxSdk;

// The tests run the mediation singleton with both networks behind it and script only the MAX side,
// then check which network showed and what the caller was told. Unit IDs appear in the recorded
// SDK calls, so a call count tells the networks apart. Two clocks are in play: Frames and Seconds
// move loads, shows and closes, while the interstitial cooldown reads a value that a test sets by
// hand. Scripts and switches have to be in place before Start, since the first loads happen there.
constexpr const char* MaxBanner = "max-banner";
constexpr const char* MaxInter = "max-inter";
constexpr const char* MaxRewarded = "max-rewarded";
constexpr const char* FillBanner = "ca-app-pub-0000/backfill-banner";
constexpr const char* FillInter = "ca-app-pub-0000/backfill-inter";
constexpr const char* FillRewarded = "ca-app-pub-0000/backfill-rewarded";

// Adds both networks' unit IDs and a hand-set cooldown clock to the AdMob fixture. Both are set
// after the base SetUp, which provides the settings object.
class MaxAdmobAdMediationTest : public test::AdMobTestFixture {
protected:
    // Time in seconds as the cooldown sees it. Seconds() does not move it, so a test assigns the
    // moment at which a close should be counted.
    double now = 10;

    void SetUp() override {
        AdMobTestFixture::SetUp();
        settings->_androidMediation = kit::MediationType::MaxAndAdmob;
        settings->_maxAndroidBannerAdUnitId = MaxBanner;
        settings->_maxAndroidInterstitialAdUnitId = MaxInter;
        settings->_maxAndroidRewardedAdUnitId = MaxRewarded;
        settings->_adMobAndroidBackfillBannerAdUnitId = FillBanner;
        settings->_adMobAndroidBackfillInterstitialAdUnitId = FillInter;
        settings->_adMobAndroidBackfillRewardedAdUnitIds = std::vector<std::string>{FillRewarded};
        MaxAdmobAdMediation::RealtimeClock = [this] { return now; };
    }
    static MaxAdmobAdMediation& M() { return MaxAdmobAdMediation::Instance(); }
    // Both networks started and every format loaded (MAX sets up over 5 s, the backfill over 18 s).
    void Start(AbstractAdMediation::IntGetter interval = {}) {
        M().Init(settings, AbstractAdMediation::BannerPosition::BottomCenter, std::nullopt, {}, {}, {}, {}, std::move(interval), {},
                 false);
        Frames(2);
        // One second more than the backfill's 18 s, the longer of the two set-ups.
        Seconds(19);
    }
    static void Max(const char* unit, MaxAdUnitScript script) { MaxSdk::SetScript(unit, script); }
    static MaxAdUnitScript NoFill() {
        MaxAdUnitScript script;
        script.fill = false;
        return script;
    }
    // Shows one interstitial and waits past its close, which comes about a second after the show.
    // The answers are returned as a list so that a missing or doubled answer is visible, not just
    // a wrong one.
    std::vector<bool> ShowInterstitial() {
        std::vector<bool> answers;
        M().ShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
        Seconds(1.5);
        return answers;
    }
};

TEST_F(MaxAdmobAdMediationTest, IsTheMediationOfEveryTypeButAdmobOnly) {
    for (auto type : {kit::MediationType::MaxAndAdmob, kit::MediationType::CloudXMaxAdmobMediation}) {
        // The factory is reset so that each type is looked up afresh and not answered from the
        // previous round.
        kit::AdMediationFactory::ResetForTests();
        settings->_androidMediation = type;
        EXPECT_EQ(kit::AdMediationFactory::GetAdManager(settings), &M()) << int(type);
    }
}

TEST_F(MaxAdmobAdMediationTest, AnInterstitialClosedAt100BlocksUntil160WithTheGamesInterval) {
    Start([] { return 60; });  // the game's interval controller's value
    ASSERT_TRUE(M().IsInterstitialAdReady());
    std::vector<bool> answers;
    M().ShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
    // The show was asked for at 10 and the close is counted at 100. The cooldown runs from the
    // close, so it ends at 100 + 60 = 160; counted from the show it would have ended at 70.
    now = 100.0;  // the close comes a second after the show
    Seconds(1.5);
    ASSERT_EQ(answers, std::vector<bool>{true});

    now = 159.9;
    EXPECT_EQ(M().GetInterstitialBlockReason(), "cooldown");
    EXPECT_FALSE(M().IsInterstitialAdReady());
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{false});
    // The refused request never reached MAX; the count is still the one from the first show.
    EXPECT_EQ(MaxSdk::CountCalls(std::string("ShowInterstitial ") + MaxInter), 1);

    // The limit itself is open: after 59.9 s the gate blocks, after exactly 60 s it lets the show
    // through.
    now = 160.0;
    EXPECT_EQ(M().GetInterstitialBlockReason(), std::nullopt);
    EXPECT_EQ(ShowInterstitial(), std::vector<bool>{true});
}

TEST_F(MaxAdmobAdMediationTest, TheBackfillShowsInTheSameRequestWhenMaxAnswersNo) {
    Max(MaxInter, NoFill());
    Start([] { return 60; });
    int closed = 0;
    M().InterstitialAdClosed.Add([&] { ++closed; });
    ASSERT_TRUE(M().IsInterstitialAdReady());  // the backfill has one
    std::vector<bool> answers;
    M().ShowInterstitial([&answers](bool shown) { answers.push_back(shown); });
    // A close on the backfill starts the same cooldown. Closed at 50 with an interval of 60, the
    // gate stays shut until 110, so 109.9 is still blocked.
    now = 50;  // the backfill answers at its close
    Seconds(1.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Calls(std::string("ShowInterstitial ") + FillInter), 1);
    now = 109.9;
    EXPECT_EQ(M().GetInterstitialBlockReason(), "cooldown");
}

TEST_F(MaxAdmobAdMediationTest, ARewardedAdClosedEarlyEndsTheRequestAndAFailedDisplayMovesOn) {
    struct Case {
        const char* name;
        bool rewardEarned, displayFails;
        bool answer;
        int backfillShows;
    };
    // An early close is the player's own choice and ends the request with false, without a second
    // ad. A failed display showed nothing, so the backfill is tried and its reward answers true.
    // An earned reward needs no backfill.
    for (const Case c : {Case{"cancelled", false, false, false, 0}, Case{"failed to display", true, true, true, 1},
                         Case{"rewarded", true, false, true, 0}}) {
        // The mediation is a singleton, so each case clears it and the SDK state and starts again
        // under its own script.
        ResetAds();
        platform::gma::GoogleMobileAds::ResetForTests();
        kit::ThreadDispatcher::Init();
        MaxAdUnitScript script;
        script.rewardEarned = c.rewardEarned;
        script.displayFails = c.displayFails;
        Max(MaxRewarded, script);
        Start();
        std::vector<bool> answers;
        M().ShowRewardedAd([&answers](bool rewarded) { answers.push_back(rewarded); });
        // Long enough for a failed MAX display followed by a complete backfill ad in the same
        // request.
        Seconds(3);
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.name;
        EXPECT_EQ(Calls(std::string("ShowRewarded ") + FillRewarded), c.backfillShows) << c.name;
    }
}

TEST_F(MaxAdmobAdMediationTest, AMaxBannerLoadingHidesAVisibleAdMobBanner) {
    MaxAdUnitScript slow;
    // The banner load starts with Start and answers after 30 s. Start ends at about 19 s, so AdMob
    // has to fill the gap; the later wait of 12 s brings the time to 31 s, just past the answer.
    slow.load = {platform::AnswerMode::MainThreadLater, 30};
    Max(MaxBanner, slow);
    Start();
    M().ShowBanner();
    ASSERT_TRUE(M().IsBannerViewVisible());
    kit::IAdMobBackfillAdapter* backfill = M().BackfillAdapter();
    ASSERT_TRUE(backfill->IsBannerViewVisible());
    ASSERT_FALSE(MaxSdk::IsBannerShown(MaxBanner));

    Seconds(12);  // the MAX banner arrives
    EXPECT_TRUE(MaxSdk::IsBannerShown(MaxBanner));
    EXPECT_FALSE(backfill->IsBannerViewVisible());
    ASSERT_FALSE(platform::gma::BannerView::Live().empty());
    // Checks the banner view itself as well as the adapter's own flag, so the two cannot drift
    // apart unnoticed.
    EXPECT_FALSE(platform::gma::BannerView::Live().back()->IsShowing());

    M().ShowBanner();  // wanted already: nothing changes
    EXPECT_FALSE(backfill->IsBannerViewVisible());
    M().HideBanner();
    EXPECT_FALSE(M().ShouldDisplayBannerView());
    EXPECT_FALSE(MaxSdk::IsBannerShown(MaxBanner));
}

TEST_F(MaxAdmobAdMediationTest, TwoShowsAtOnceAnswerEachCallerOnce) {
    std::vector<bool> watching;
    // Installed before the service starts, so no change of the watching mark is missed.
    kit::ZelvoAdService::Hooks::setWatchingAdsStatus = [&watching](bool w) { watching.push_back(w); };
    kit::ZelvoAdService::InitAdManager(settings);
    Frames(2);
    Seconds(19);
    ASSERT_EQ(kit::ZelvoAdService::AdMediation(), &M());

    std::vector<bool> first, second;
    kit::ZelvoAdService::ShowInterstitial([&first](bool s) { first.push_back(s); });
    kit::ZelvoAdService::ShowInterstitial([&second](bool s) { second.push_back(s); });
    Seconds(1.5);
    EXPECT_EQ(first, std::vector<bool>{true});
    // The second request is refused with false, not queued behind the first.
    EXPECT_EQ(second, std::vector<bool>{false});
    ASSERT_FALSE(watching.empty());
    // After the close the last report has to be false, otherwise the game would go on believing
    // that an ad is running.
    EXPECT_FALSE(watching.back());

    // The mediation itself refuses the second request of a format while the first is pending.
    std::vector<bool> r1, r2;
    // These calls go past the facade, so the refusal checked here is the mediation's own guard.
    M().ShowRewardedAd([&r1](bool s) { r1.push_back(s); });
    M().ShowRewardedAd([&r2](bool s) { r2.push_back(s); });
    EXPECT_EQ(r2, std::vector<bool>{false});
    Seconds(3);
    EXPECT_EQ(r1, std::vector<bool>{true});
    // Checked again after the close: finishing the first request must not answer the refused
    // caller a second time.
    EXPECT_EQ(r2, std::vector<bool>{false});
    EXPECT_EQ(MaxSdk::CountCalls(std::string("ShowRewarded ") + MaxRewarded), 1);
}

TEST_F(MaxAdmobAdMediationTest, WithMaxSwitchedOffTheBackfillServesAlone) {
    // Has to be changed before Start, because the adapters are chosen when the mediation starts.
    settings->_isUseMaxAndroid = false;
    Start();
    EXPECT_TRUE(M().HasInit());
    // With MAX off there is no MAX adapter at all, while HasInit is still true; code that uses
    // this accessor has to allow for null.
    EXPECT_EQ(M().MaxAdapter(), nullptr);
    EXPECT_TRUE(M().IsRewardedAdReady());
    std::vector<bool> answers;
    M().ShowRewardedAd([&answers](bool s) { answers.push_back(s); });
    Seconds(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(MaxSdk::CountCalls("Initialize"), 0);
}

}  // namespace
