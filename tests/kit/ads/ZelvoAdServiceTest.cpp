// The ad facade: its start at once or after consent, the QA records around every full-screen
// request, the watching mark, and shows answered exactly once.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/ads/AdMobTestFixture.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogDeliveryService.h"
#include "platform/ConsentInformation.h"

namespace {

using kit::AbstractAdMediation;
using kit::ZelvoAdService;

// A mediation whose shows throw or never answer on their own.
class ThrowingMediation : public AbstractAdMediation {
public:
    // Both formats claim to be ready, so a request is not turned away early and gets as far as the
    // show that throws.
    bool IsInterstitialAdReady() const override { return true; }
    bool IsRewardedAdReady() const override { return true; }
    void Init(std::shared_ptr<const kit::ZelvoAdSettings> s, BannerPosition, std::optional<engine::Color>, BoolGetter, BoolGetter,
              BoolGetter, BoolGetter, IntGetter, BoolAction, bool) override {
        // Only stores the settings in the slot shared by the mediations; no network is started.
        ZelvoAdSettings() = std::move(s);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    // Not a coroutine, so the exception leaves the call itself and no task is ever returned. The
    // caller must guard the call, not just the awaiting of its result.
    engine::Task<bool> ShowInterstitialAsync() override { throw std::runtime_error("show broke"); }
    // Throws without touching the callback, so an answer the game receives can only come from the
    // facade.
    void ShowInterstitial(std::function<void(bool)>) override { throw std::runtime_error("show broke"); }
    // A coroutine that finishes at once with true; it is the one show here that succeeds.
    engine::Task<bool> ShowRewardedAdAsync() override { co_return true; }
    void ShowRewardedAd(std::function<void(bool)>) override { throw std::runtime_error("show broke"); }
    std::string Name() const override { return "ThrowingMediation"; }
};

// Builds on the AdMob fixture and records each report of the watching mark. QA logging stays off
// unless a test calls QaOn.
class ZelvoAdServiceTest : public test::AdMobTestFixture {
protected:
    void SetUp() override {
        AdMobTestFixture::SetUp();
        kit::ZelvoAdService::Hooks::setWatchingAdsStatus = [this](bool w) { watchingCalls.push_back(w); };
    }
    // Call this before the actions whose records a test wants to read.
    void QaOn() {
        kit::LogDeliveryService::InitializeOnLoad();
        kit::LogDeliveryService::Instance().SetLoggingEnabled(true);
    }
    // Returns the descriptions of one record type. Reading the buffer clears it, so new messages
    // are first moved into taken and the filter runs over that. Asking for requests first
    // therefore does not lose the results, and a later call also returns earlier records of its
    // type.
    std::vector<std::string> Qa(std::string_view type) {
        for (auto& m : const_cast<kit::LogBuffer&>(kit::LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages())
            taken.push_back(m);
        std::vector<std::string> out;
        for (auto& m : taken)
            if (m->LogType == type) out.push_back(m->Description());
        return out;
    }
    void StartAdMob() {
        ZelvoAdService::InitAdManager(settings);
        Frames(2);
        // Waits for the AdMob formats to be set up and loaded, so that shows right after this find
        // an ad.
        Seconds(5.5);
    }
    std::vector<std::shared_ptr<const kit::LogMessage>> taken;
    std::vector<bool> watchingCalls;
};

TEST_F(ZelvoAdServiceTest, AShowBeforeAnyStartAnswersFalseAtOnceWithTheReason) {
    QaOn();
    std::vector<bool> answers;
    ZelvoAdService::ShowInterstitial([&](bool s) { answers.push_back(s); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Qa("AD_SHOW_REQUESTED"), std::vector<std::string>{"interstitial show requested, not ready: not_initialized"});
    EXPECT_EQ(Qa("AD_SHOW_RESULT"), std::vector<std::string>{"interstitial show result returned to game: False"});
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] AdService show: adType=interstitial shown=False reason=ad_sdks_not_initialized"));
    // No value means there is no mediation to ask, which is different from false for an
    // interstitial that is not loaded.
    EXPECT_EQ(ZelvoAdService::IsInterstitialLoadedForQa(), std::nullopt);
    // A show refused before the start must not mark the player as watching, not even briefly.
    EXPECT_TRUE(watchingCalls.empty());
    engine::Task<bool> task = ZelvoAdService::ShowRewardedAdAsync();
    // The task is finished when it is returned, so a game awaiting it before the start does not
    // hang.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
}

TEST_F(ZelvoAdServiceTest, ADeferredStartWaitsForAConsentThatAllowsAdsAndRunsOnce) {
    QaOn();
    ZelvoAdService::DeferInitUntilConsent(settings);
    // Deferring twice must leave a single pending start; the later checks for no "called twice"
    // message and one Initialize call depend on it.
    ZelvoAdService::DeferInitUntilConsent(settings);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] AdService init: deferred reason=ump_cannot_request_ads"));
    // An empty callback is allowed; the request is still recorded with its reason.
    ZelvoAdService::ShowRewardedAd({});
    EXPECT_EQ(Qa("AD_SHOW_REQUESTED"), std::vector<std::string>{"rewarded show requested, not ready: waiting_for_consent"});
    EXPECT_TRUE(logs().Contains("reason=waiting_for_consent"));
    const kit::ZelvoConsentState::Snapshot snapshot(true, "", "", "", "", "", "");
    // The snapshot alone does not start the ads. The platform's consent status is still not
    // obtained here, so the service keeps waiting and stays subscribed for the next notice.
    kit::ZelvoConsentState::OnConsentKnown.Invoke(snapshot);
    EXPECT_FALSE(ZelvoAdService::IsAdManagerInitialized());
    platform::ConsentInformation::SetConsentStatus(platform::ConsentInformation::ConsentStatus::Obtained);
    kit::ZelvoConsentState::OnConsentKnown.Invoke(snapshot);
    // A further notice after the start must do nothing, since consent can be reported more than
    // once in a session.
    kit::ZelvoConsentState::OnConsentKnown.Invoke(snapshot);
    EXPECT_TRUE(ZelvoAdService::IsAdManagerInitialized());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] AdService init: started reason=consent_obtained"));
    EXPECT_FALSE(logs().Contains("called twice"));
    EXPECT_EQ(platform::gma::GoogleMobileAds::CountCalls("Initialize"), 1);
}

TEST_F(ZelvoAdServiceTest, ASecondStartChangesNothing) {
    StartAdMob();
    kit::AbstractAdMediation* first = ZelvoAdService::AdMediation();
    // Different settings are passed on purpose: the running mediation has to stay, and the call is
    // only logged.
    ZelvoAdService::InitAdManager(std::make_shared<kit::ZelvoAdSettings>());
    EXPECT_EQ(ZelvoAdService::AdMediation(), first);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] AdService.InitAdManager called twice, ignoring"));
    EXPECT_EQ(first->Name(), "AdmobOnlyAdMediation");
}

TEST_F(ZelvoAdServiceTest, TwoShowsAtOnceAreEachAnsweredExactlyOnce) {
    QaOn();
    StartAdMob();
    ASSERT_TRUE(ZelvoAdService::IsInterstitialAdReady());
    std::vector<bool> first, second, third;
    ZelvoAdService::ShowInterstitial([&](bool s) { first.push_back(s); });
    EXPECT_TRUE(ZelvoAdService::IsWatchingAds());
    // Refused although it is the other format: the facade allows one full-screen ad at a time.
    ZelvoAdService::ShowRewardedAd([&](bool s) { second.push_back(s); });
    ZelvoAdService::ShowInterstitial([&](bool s) { third.push_back(s); });
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(third, std::vector<bool>{false});
    Seconds(3);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(ZelvoAdService::IsWatchingAds());
    // One pair for three requests, so the two refused ones neither set the mark nor cleared it
    // under the running ad.
    EXPECT_EQ(watchingCalls, (std::vector<bool>{true, false}));
    // Refused requests are recorded with a result too, so each request can be matched with its
    // outcome.
    EXPECT_EQ(Qa("AD_SHOW_RESULT").size(), 3u);
    // Once it has closed, the next show goes ahead.
    ZelvoAdService::ShowRewardedAd([&](bool s) { second.push_back(s); });
    Seconds(3);
    // The list still holds the earlier refusal, so the successful show adds true behind it.
    EXPECT_EQ(second, (std::vector<bool>{false, true}));
}

TEST_F(ZelvoAdServiceTest, AThrowingShowClearsTheWatchingMarkAndAnswersFalse) {
    ThrowingMediation throwing;
    // The registry is static, so the original entry is kept and put back at the end. The
    // replacement returns a reference to a local object and must not stay registered after this
    // test.
    auto saved = kit::AdMediationFactory::Registered(kit::MediationType::AdmobMediation);
    kit::AdMediationFactory::Register(kit::MediationType::AdmobMediation, [&]() -> AbstractAdMediation& { return throwing; });
    ZelvoAdService::InitAdManager(settings);
    std::vector<bool> answers;
    ZelvoAdService::ShowInterstitial([&](bool s) { answers.push_back(s); });
    ZelvoAdService::ShowRewardedAd([&](bool s) { answers.push_back(s); });
    // This form reports twice, through the callback and through the task, and both have to say
    // false.
    engine::Task<bool> task = ZelvoAdService::ShowInterstitialAsync([&](bool s) { answers.push_back(s); });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(ZelvoAdService::IsWatchingAds());
    // Three throwing shows give three pairs: the mark is set before each attempt and cleared when
    // it throws.
    EXPECT_EQ(watchingCalls, (std::vector<bool>{true, false, true, false, true, false}));
    engine::Task<bool> rewarded = ZelvoAdService::ShowRewardedAdAsync();
    ASSERT_TRUE(rewarded.IsCompleted());
    // The earlier exceptions leave nothing behind that blocks the next request.
    EXPECT_TRUE(rewarded.Result());
    kit::AdMediationFactory::Register(kit::MediationType::AdmobMediation, saved);
}

TEST_F(ZelvoAdServiceTest, TheFacadeForwardsTheBannerAndReRaisesEvents) {
    int adMobStarted = 0, shown = 0;
    // Subscribed before the start, because the event is raised while the service starts and would
    // be missed afterwards.
    ZelvoAdService::OnAdMobInitialized.Add([&] { ++adMobStarted; });
    ZelvoAdService::BannerAdShown.Add([&] { ++shown; });
    StartAdMob();
    EXPECT_EQ(adMobStarted, 1);
    ZelvoAdService::ShowBanner();
    EXPECT_TRUE(ZelvoAdService::IsBannerViewVisible());
    EXPECT_EQ(shown, 1);
    ZelvoAdService::HideBanner();
    // Hiding also withdraws the wish for a banner, so one that loads later has no reason to
    // appear.
    EXPECT_FALSE(ZelvoAdService::ShouldDisplayBannerView());
    EXPECT_EQ(ZelvoAdService::IsInterstitialLoadedForQa(), true);
    std::vector<bool> awaited;
    engine::Task<bool> task = ZelvoAdService::ShowRewardedAdAsync();
    Seconds(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

}  // namespace
