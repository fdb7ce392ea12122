/*
 * Gives ad tests a known start: the static state of the ad classes is cleared before and after
 * each test, and the settings select AdMob with one banner, one interstitial and one rewarded
 * unit. The registered backfill maker is set aside for the length of a test, so the mediation gets
 * a backfill only when the test registers a maker itself. A derived fixture calls the base SetUp
 * before its own steps and the base TearDown after them. Tests then script how a unit answers and
 * count the SDK calls by prefix.
 */
#pragma once
// The kit's ad stack on the Google Mobile Ads stand-in: AdMob ad units that fill at once, the
// dispatcher running, and every ad class back to the start of a run.
#include <memory>

#include "kit/KitServicesTest.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/AdMobAdRequests.h"
#include "kit/ads/AdmobOnlyAdMediation.h"
#include "kit/ads/IAdMobBackfillAdapter.h"
#include "kit/ads/MaxAdAdapterNefta.h"
#include "kit/ads/MaxAdmobAdMediation.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/gma/GoogleMobileAds.h"
#include "platform/max/MaxSdk.h"

namespace test {

class AdMobTestFixture : public KitServicesTest {
protected:
    static constexpr const char* BannerUnit = "ca-app-pub-0000/banner";
    static constexpr const char* InterUnit = "ca-app-pub-0000/inter";
    static constexpr const char* RewardedUnit = "ca-app-pub-0000/rewarded";

    void SetUp() override {
        KitServicesTest::SetUp();
        // Read before the slot is overwritten. In the other order TearDown would put back null,
        // and later tests in the same process would lose their maker.
        savedBackfill_ = kit::IAdMobBackfillAdapter::MakerSlot();
        kit::IAdMobBackfillAdapter::RegisterMaker(nullptr);
        ResetAds();
        kit::ThreadDispatcher::Init();
        settings = std::make_shared<kit::ZelvoAdSettings>();
        settings->_androidMediation = kit::MediationType::AdmobMediation;
        settings->_adMobAndroidMainBannerAdUnitId = BannerUnit;
        settings->_adMobAndroidMainInterstitialAdUnitId = InterUnit;
        settings->_adMobAndroidMainRewardedAdUnitId = RewardedUnit;
        // The static slot and the member share one object, so unit ids that a derived SetUp fills
        // in afterwards are seen by the ad classes too.
        kit::AbstractAdMediation::ZelvoAdSettings() = settings;
    }
    void TearDown() override {
        ResetAds();
        kit::IAdMobBackfillAdapter::RegisterMaker(savedBackfill_);
        KitServicesTest::TearDown();
    }
    static void ResetAds() {
        kit::ZelvoAdService::ResetForTests();
        kit::ZelvoAdService::Hooks::setWatchingAdsStatus = nullptr;
        kit::AdmobOnlyAdMediation::ResetForTests();
        // Tests install clocks that capture a local variable by reference. Left in place, such a
        // clock would read a dead variable in the next test.
        kit::AdmobOnlyAdMediation::RealtimeClock = nullptr;
        kit::MaxAdmobAdMediation::ResetForTests();
        kit::MaxAdmobAdMediation::RealtimeClock = nullptr;
        kit::MaxAdAdapterNefta::ResetForTests();
        platform::max::MaxSdk::ResetForTests();
        kit::AdMediationFactory::ResetForTests();
        kit::AbstractAdMediation::ResetForTests();
        kit::ZelvoAdServiceConfig::ResetForTests();
        kit::AdBlockHelper::ResetForTests();
        kit::AdMobAdRequests::ResetForTests();
    }
    static void Script(const char* unit, platform::gma::AdUnitScript script) { platform::gma::GoogleMobileAds::SetScript(unit, script); }
    static int Calls(const std::string& prefix) { return platform::gma::GoogleMobileAds::CountCalls(prefix); }

    std::shared_ptr<kit::ZelvoAdSettings> settings;

private:
    kit::IAdMobBackfillAdapter::Maker savedBackfill_;
};

}  // namespace test
