// Amazon bids attached to the MAX ad units over the APS stand-in.
#include <gtest/gtest.h>

#include "kit/KitServicesTest.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AmazonAdAdapter.h"
#include "kit/ads/MaxAdAdapter.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "platform/aps/APSAdRequest.h"
#include "platform/aps/AmazonAds.h"
#include "platform/max/MaxSdk.h"

namespace {

using kit::AmazonAdAdapter;
using platform::aps::AmazonAds;
using platform::aps::APSAdRequest;
using platform::max::MaxSdk;

class AmazonAdAdapterTest : public test::KitServicesTest {
protected:
    std::shared_ptr<kit::ZelvoAdSettings> settings = std::make_shared<kit::ZelvoAdSettings>();

    void SetUp() override {
        KitServicesTest::SetUp();
        Reset();
        // No banner slot is set among the ids below; the first test relies on that to see the
        // banner skipped.
        settings->_maxAndroidBannerAdUnitId = "max-banner";
        settings->_maxAndroidInterstitialAdUnitId = "max-inter";
        settings->_maxAndroidRewardedAdUnitId = "max-rewarded";
        settings->_amazonAndroidAppId = "aps-app";
        settings->_amazonAndroidVideoInterstitialSlotId = "slot-inter";
        settings->_amazonAndroidRewardedVideoSlotId = "slot-rewarded";
        kit::AbstractAdMediation::ZelvoAdSettings() = settings;
    }
    void TearDown() override {
        Reset();
        KitServicesTest::TearDown();
    }
    static void Reset() {
        AmazonAds::ResetForTests();
        APSAdRequest::ResetForTests();
        MaxSdk::ResetForTests();
        kit::AbstractAdMediation::ResetForTests();
        kit::AdBlockHelper::ResetForTests();
    }
    // Must stay above the Amazon adapter, which is built from it: members are created in the order
    // of declaration and destroyed in reverse. Both exist before SetUp fills the settings, so the
    // ids are read in Init and not in a constructor.
    kit::MaxAdAdapter max;
    AmazonAdAdapter amazon{max};
};

TEST_F(AmazonAdAdapterTest, BidsWaitForTheSdkAndSkipSlotsWithoutAnId) {
    // At 1.5 s the SDK is not up yet, so nothing may be requested; at 3.5 s the start and the bids
    // are done.
    AmazonAds::SetInitializationDelay(2.5);
    platform::aps::APSSlotScript failing;
    failing.bids = false;
    failing.errorCode = 42;
    failing.errorMessage = "odd";
    APSAdRequest::SetSlotScript("slot-inter", failing);
    auto started = amazon.Init(true, true);
    Seconds(1.5);
    EXPECT_FALSE(started.IsCompleted());
    EXPECT_EQ(AmazonAds::CountCalls("Request"), 0);
    Seconds(2);
    ASSERT_TRUE(started.IsCompleted());
    // One failed bid does not fail the start: the rewarded slot got its bid, and the result is
    // true.
    EXPECT_TRUE(started.Result());
    EXPECT_EQ(AmazonAds::CountCalls("RequestVideo 320x480 slot-rewarded"), 1);
    EXPECT_EQ(AmazonAds::CountCalls("RequestVideo 320x480 slot-inter"), 1);
    EXPECT_EQ(AmazonAds::CountCalls("RequestBanner"), 0);  // no banner slot id
    EXPECT_TRUE(MaxSdk::HasLocalExtraParameter("max-rewarded", AmazonAdAdapter::AmazonAdResponseKey));
    // A failed bid is attached as well, under the error key instead of the response key, so the
    // MAX unit goes on to load without Amazon.
    EXPECT_TRUE(MaxSdk::HasLocalExtraParameter("max-inter", AmazonAdAdapter::AmazonAdErrorKey));
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Amazon APS interstitial bid failed (42: odd), MAX ad unit max-inter loads "
                                "without Amazon"));
    EXPECT_EQ(AmazonAds::CountCalls("EnableTesting"), 0);
}

TEST_F(AmazonAdAdapterTest, NoInterstitialBidWhenInterstitialsAreOffAndNothingWithoutAnAppId) {
    settings->_amazonAndroidBannerSlotId = "slot-banner";
    settings->_isAmazonTestModeActive = true;
    // The slot id of the interstitial is still set, so the missing request below comes from the
    // second argument alone. The banner slot now has an id and gets its bid.
    auto started = amazon.Init(true, false);
    Frames(1);
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_EQ(AmazonAds::CountCalls("RequestBanner 320x50 slot-banner"), 1);
    EXPECT_EQ(AmazonAds::CountCalls("RequestVideo 320x480 slot-inter"), 0);
    EXPECT_EQ(AmazonAds::CountCalls("EnableTesting true"), 1);
    // Known codes have a name, here 3; the code 42 in the test above goes into the log as a
    // number.
    EXPECT_EQ(AmazonAdAdapter::ErrorCodeName({3, "", {}}), "NO_FILL");

    // An id of nothing but a blank counts as no id. Init then returns a task that is already
    // complete, with false, so no frame is needed.
    settings->_amazonAndroidAppId = " ";
    auto skipped = amazon.Init(true, true);
    ASSERT_TRUE(skipped.IsCompleted());
    EXPECT_FALSE(skipped.Result());
}

}  // namespace
