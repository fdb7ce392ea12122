// The MAX adapter's Nefta variant and the factory that chooses it, its interstitial waterfall
// variant, and the CloudX form of the AdMob backfill with its end-of-ad notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/ads/AdMobBackfillAdAdapterForCloudX.h"
#include "kit/ads/AdMobTestFixture.h"
#include "kit/ads/MaxAdAdapterW3.h"
#include "kit/ads/MaxAdapterFactory.h"
#include "kit/qa/AdLogMessage.h"
#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogDeliveryService.h"
#include "platform/max/NeftaMaxWrapper.h"

namespace {

using kit::MaxAdapterFactory;
using kit::MaxAdAdapterOptions;
using platform::max::MaxSdk;
using platform::max::NeftaMaxWrapper;
using Result = kit::AbstractAdMediation::RewardedAdResult;

class MaxAdapterVariantsTest : public test::AdMobTestFixture {
protected:
    void SetUp() override {
        AdMobTestFixture::SetUp();
        NeftaMaxWrapper::ResetForTests();
        settings->_maxAndroidBannerAdUnitId = "max-banner";
        settings->_maxAndroidInterstitialAdUnitId = "max-inter-a";
        settings->_maxAndroidRewardedAdUnitId = "max-rewarded-a";
        settings->_isNeftaActive4Android = true;
        settings->_neftaAndroidAppId = "nefta-app";
        settings->_maxAndroidInterstitialAdUnitIdB = "max-inter-b";
        settings->_maxAndroidRewardedAdUnitIdB = "max-rewarded-b";
    }
    void TearDown() override {
        NeftaMaxWrapper::ResetForTests();
        AdMobTestFixture::TearDown();
    }
};

TEST_F(MaxAdapterVariantsTest, TheFactoryTakesNeftaOnlyWhenTheSettingsEnableItAndNothingOrchestrates) {
    // The second argument says whether another mediation orchestrates this one. With false and
    // full settings Nefta is chosen; with true the plain adapter is used and the reason is logged.
    EXPECT_EQ(MaxAdapterFactory::Create(settings.get(), false)->Name(), "MaxAdAdapterNefta");
    EXPECT_FALSE(MaxAdapterFactory::Create(settings.get(), false)->IsAmazonSupported());
    EXPECT_EQ(MaxAdapterFactory::Create(settings.get(), true)->Name(), "MaxAdAdapter");
    EXPECT_TRUE(logs().Contains("Nefta cannot run under an orchestrating mediation such as CloudX."));
    // One blank ID is enough to fall back to the plain adapter, although the Nefta switch is still
    // on.
    settings->_maxAndroidRewardedAdUnitIdB.clear();  // every Nefta value is needed
    EXPECT_EQ(MaxAdapterFactory::Create(settings.get(), MaxAdAdapterOptions::Default())->Name(), "MaxAdAdapter");
    // Null settings are accepted and give the plain adapter.
    EXPECT_EQ(MaxAdapterFactory::Create(nullptr, false)->Name(), "MaxAdAdapter");
}

TEST_F(MaxAdapterVariantsTest, NeftaOptimizesBothFormatsAndSetsTheWrapperUpOncePerProcess) {
    auto first = MaxAdapterFactory::Create(settings.get(), false);
    first->Init(MaxSdk::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
    // The cast relies on the factory having picked the Nefta variant, which it does for the
    // settings made in SetUp.
    auto* nefta = static_cast<kit::MaxAdAdapterNefta*>(first.get());
    EXPECT_TRUE(nefta->IsInterstitialOptimized());
    EXPECT_TRUE(nefta->IsRewardedOptimized());
    // Both units of both formats go into one comma-separated list, interstitial pair first, so a
    // change of order fails here.
    EXPECT_EQ(MaxSdk::ExtraParameter("disable_b2b_ad_unit_ids"), "max-inter-a,max-inter-b,max-rewarded-a,max-rewarded-b");
    EXPECT_EQ(NeftaMaxWrapper::InitCount(), 1);

    auto second = MaxAdapterFactory::Create(settings.get(), false);
    second->Init(MaxSdk::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
    // The count stays at 1 because the wrapper is set up once for the process, yet the second
    // adapter must still optimize its own formats.
    EXPECT_EQ(NeftaMaxWrapper::InitCount(), 1);
    EXPECT_TRUE(static_cast<kit::MaxAdAdapterNefta*>(second.get())->IsRewardedOptimized());
}

TEST_F(MaxAdapterVariantsTest, TheMaxFirstMediationSkipsAmazonForNefta) {
    settings->_androidMediation = kit::MediationType::MaxAndAdmob;
    kit::MaxAdmobAdMediation::Instance().Init(settings, kit::AbstractAdMediation::BannerPosition::BottomCenter, std::nullopt, {}, {},
                                              {}, {}, {}, {}, false);
    // The pointer is null when Amazon is skipped, so users of this accessor have to allow for
    // null.
    EXPECT_EQ(kit::MaxAdmobAdMediation::Instance().AmazonAdapter(), nullptr);
    EXPECT_TRUE(logs().Contains("Amazon is skipped: MaxAdAdapterNefta does not support it."));
}

TEST_F(MaxAdapterVariantsTest, TheWaterfallFallsBackALevelAndShowsTheHighestReady) {
    kit::LogDeliveryService::InitializeOnLoad();
    kit::LogDeliveryService::Instance().SetLoggingEnabled(true);
    // The three levels are read from these iOS fields, not from the Android interstitial IDs set
    // in SetUp.
    settings->_maxIosInterstitialAdHighUnitId = "w3-high";
    settings->_maxIosInterstitialAdMediumUnitId = "w3-medium";
    settings->_maxIosInterstitialAdMainUnitId = "w3-main";
    platform::max::MaxAdUnitScript empty;
    empty.fill = false;
    MaxSdk::SetScript("w3-high", empty);
    kit::MaxAdAdapterW3 w3;
    w3.Init(MaxSdk::BannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
    // Two frames are enough for High to fail and Medium to load; no wait of several seconds comes
    // before the interstitials here.
    Frames(2);
    EXPECT_EQ(MaxSdk::ExtraParameter("disable_b2b_ad_unit_ids"), "w3-high,w3-medium,w3-main");
    EXPECT_EQ(MaxSdk::CountCalls("LoadInterstitial w3-main"), 0);  // Medium filled
    ASSERT_TRUE(w3.IsInterstitialReady());
    std::vector<bool> answers;
    w3.ShowInterstitial([&answers](bool s) { answers.push_back(s); });
    // Checked before time moves: the show goes to Medium directly, as the highest level that has
    // an ad.
    EXPECT_EQ(MaxSdk::CountCalls("ShowInterstitial w3-medium"), 1);
    Seconds(1.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    std::vector<std::string> seen;
    for (auto& m : const_cast<kit::LogBuffer&>(kit::LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages())
        if (auto ad = std::dynamic_pointer_cast<const kit::AdLogMessage>(m)) seen.push_back(ad->adEventType + " " + ad->adType);
    // The ad type in the QA records carries the level, so a failed High and a loaded Medium can be
    // told apart.
    for (const char* expected : {"LOAD_FAILED interstitial_high", "LOADED interstitial_medium", "SHOWN interstitial_medium"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end()) << expected;
}

TEST_F(MaxAdapterVariantsTest, TheCloudXBackfillTellsTheEndOfEveryFullScreenAdAfterItsAnswer) {
    settings->_adMobAndroidBackfillInterstitialAdUnitId = "ca-app-pub-0000/cx-inter";
    settings->_adMobAndroidBackfillRewardedAdUnitIds = std::vector<std::string>{"ca-app-pub-0000/cx-rewarded"};
    platform::gma::AdUnitScript paying;
    // Micros are millionths of a currency unit, so 25000 stands for 0.025. The value is passed on
    // unconverted, which is why the test later expects 25000.
    paying.revenueMicros = 25000;
    Script("ca-app-pub-0000/cx-inter", paying);
    kit::AdMobBackfillAdAdapterForCloudX cloudX;
    // Answers and closed notices go into the same list, because their relative order is what this
    // test checks.
    std::vector<std::string> order;
    cloudX.InterstitialAdClosed.Add([&] { order.push_back("interstitial closed"); });
    cloudX.RewardedAdClosed.Add([&] { order.push_back("rewarded closed"); });
    int paid = 0, fullPaid = 0;
    cloudX.InterstitialAdPaid.Add([&](const platform::gma::AdValue& v) { paid += int(v.Value); });
    // The derived class has an event of the same name with a shorter signature that hides this
    // one, so the cast is needed to reach the three-argument event of the base.
    static_cast<kit::AdMobBackfillAdAdapter&>(cloudX).InterstitialAdPaid.Add(
        [&](const std::string&, const std::string&, const platform::gma::AdValue&) { ++fullPaid; });
    cloudX.Init(platform::gma::AdPosition::Bottom, true, true);
    Frames(2);
    // The backfill sets its formats up over 18 s, so a shorter wait could show an ad that is not
    // loaded yet.
    Seconds(18.5);
    cloudX.ShowInterstitial([&](bool shown) { order.push_back(shown ? "interstitial true" : "interstitial false"); });
    Seconds(1.5);
    cloudX.ShowRewardedAd([&](Result r) { order.push_back(r == Result::Rewarded ? "rewarded" : "other"); });
    Seconds(3);
    // The caller's answer comes before the closed notice for both formats; code listening for the
    // close may count on the result being delivered.
    EXPECT_EQ(order, (std::vector<std::string>{"interstitial true", "interstitial closed", "rewarded", "rewarded closed"}));
    EXPECT_EQ(paid, 25000);
    // The base event stays silent in this form, so revenue is not reported twice to someone
    // listening to both.
    EXPECT_EQ(fullPaid, 0);
}

}  // namespace
