// The user segmentation: the first attribution of an install into analytics once, and the
// remote-configuration refetch after it.
#include <gtest/gtest.h>

#include "kit/attribution/AttributionTest.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/attribution/AdjustInfoFetcher.h"
#include "kit/attribution/ZelvoUserSegmentationService.h"
#include "platform/Analytics.h"

namespace {

using kit::AdjustAdapter;
using kit::ZelvoUserSegmentationConfig;
using kit::ZelvoUserSegmentationService;
using platform::AnalyticsRecorder;

// Checks what follows an install's first attribution: it goes to analytics as user properties and
// events once, and the remote configuration is refetched until the user property is seen to be
// set. Run plays one launch up to the first answer, and NextRun resets the static state between
// launches while PlayerPrefs keep theirs, which is what the once-per-install rule rests on. The
// refetch tests put their own functions into the config to count the fetches or note their times.
class UserSegmentationTest : public test::AttributionTest {
protected:
    // A run: the segmentation and the adapter started, analytics up, the first answer `record`.
    void Run(const platform::AttributionRecord& record) {
        StartAnalytics();
        // The segmentation starts before the adapter so that it is listening when the attribution
        // arrives, and the answer is queued before the delay ends, since ending it leads to the
        // request.
        ZelvoUserSegmentationService::Init(ZelvoUserSegmentationConfig::CreateInstance());
        AdjustAdapter::Init();
        platform::Attribution::QueueAttributionAnswers({record});
        AdjustAdapter::EndFirstSessionDelay(false);
        Seconds(1.1);
        Frames(1);
    }
    void NextRun() {
        AdjustAdapter::ResetForTests();
        ZelvoUserSegmentationService::ResetForTests();
        ZelvoUserSegmentationConfig::ResetForTests();
        kit::ZelvoFirebaseService::ResetForTests();
        // Emptied so that the counts after the next run contain only that run's events.
        AnalyticsRecorder::Clear();
    }
};

TEST_F(UserSegmentationTest, TheFirstAttributionGoesToAnalyticsOncePerInstall) {
    Run(Record("Google Ads Installs", "cfg-1"));
    EXPECT_EQ(platform::Analytics::UserProperty("user_network"), "GoogleAds");
    EXPECT_EQ(platform::Analytics::UserProperty("user_campaign"), "camp");
    EXPECT_EQ(AnalyticsRecorder::Count("c_adj_GoogleAds"), 1);
    const platform::AnalyticsEvent* parametric = AnalyticsRecorder::Last("c_adjust_attribution");
    ASSERT_NE(parametric, nullptr);
    // The fields that Record leaves unset, such as adgroup and costType, are still sent, so the
    // list of names does not depend on what the network filled in.
    EXPECT_EQ(parametric->ParameterNames(),
              (std::vector<std::string>{"trackerToken", "trackerName", "network", "campaign", "adgroup", "creative", "clickLabel",
                                        "costType", "costAmount", "costCurrency", "fbInstallReferrer"}))
        << "no adid without analytics consent";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AttributionLogged"), 1);

    NextRun();
    // The same network again: the flag in PlayerPrefs outlives NextRun and keeps both events from
    // being sent a second time.
    Run(Record("Google Ads Installs"));
    EXPECT_EQ(AnalyticsRecorder::Count("c_adj_GoogleAds"), 0);
    EXPECT_EQ(AnalyticsRecorder::Count("c_adjust_attribution"), 0);
}

TEST_F(UserSegmentationTest, WithConsentTheAdidTravelsAndLongNetworksAreCut) {
    // Published before the run, so consent is already known when the event is put together.
    ConsentOutsideGdpr();
    engine::PlayerPrefs::SetString("AdjustAdId", "adid-9");
    const std::string network(40, 'n');
    Run(Record(network));
    EXPECT_EQ(platform::Analytics::UserProperty("user_network"), std::string(36, 'n'));
    // The prefix "c_adj_" takes 6 of the 40 characters, which leaves 34 of the network's 40. The
    // user property has its own limit of 36.
    EXPECT_EQ(AnalyticsRecorder::Count("c_adj_" + std::string(34, 'n')), 1) << "the name with its prefix cut to 40";
    const platform::AnalyticsEvent* parametric = AnalyticsRecorder::Last("c_adjust_attribution");
    ASSERT_NE(parametric, nullptr);
    EXPECT_EQ(parametric->Text("adid"), std::optional<std::string>("adid-9"));
}

TEST_F(UserSegmentationTest, TheNetworksFreeTextBecomesAValidEventName) {
    Run(Record("Ads-Net.io/Fr\xc3\xa9"));
    // The hyphen, the dot and the slash each become an underscore, and the accented letter becomes
    // two, one for each of its UTF-8 bytes.
    EXPECT_EQ(AnalyticsRecorder::Count("c_adj_Ads_Net_io_Fr__"), 1);
    EXPECT_EQ(platform::Analytics::UserProperty("user_network"), "Ads-Net.io/Fr\xc3\xa9") << "the property keeps the text";
}

TEST_F(UserSegmentationTest, AnOlderOnceOnlyFlagCountsAsLoggedAndIsCopied) {
    struct Applier : kit::IZelvoUserSegmentationConfigApplier {
        void Apply(ZelvoUserSegmentationConfig& c) override { c.AdjustAttributionLoggedPPKey = "IsUserPropertySetInClient"; }
    } applier;
    // Configured before Run, because Run creates the config and the older key has to be in it by
    // then.
    ZelvoUserSegmentationConfig::Configure(&applier);
    engine::PlayerPrefs::SetInt("IsUserPropertySetInClient", 1);
    Run(Record("Organic"));
    EXPECT_EQ(AnalyticsRecorder::Count("c_adj_Organic"), 0);
    // The flag now stands under the current key too, although only the older one was set.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AttributionLogged"), 1);
}

TEST_F(UserSegmentationTest, RefetchesAt5_15_45_135_255SecondsWhileThePropertyIsNotSet) {
    auto& config = ZelvoUserSegmentationConfig::CreateInstance();
    ZelvoUserSegmentationService::Init(config);
    std::vector<double> at;
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    config.FetchRemoteConfigAsync = [&] {
        at.push_back(engine::Time::realtimeSinceStartupAsDouble() - start);
        return engine::FromResult(true);
    };
    // Never reports the property as set, so the loop runs through its whole schedule.
    config.IsUserPropertySet = [] { return false; };
    auto loop = ZelvoUserSegmentationService::TryFetchWithRetryAsync(5);
    // The pauses are 5, 10, 30, 90 and 120 s: each triples from the second on, until 270 is held
    // to 120. The loop ends at 255 + 120 = 375 s, so 400 s would also reveal a sixth fetch.
    Seconds(400);
    ASSERT_EQ(at.size(), 5u);
    const double expected[] = {5, 15, 45, 135, 255};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(at[i], expected[i], 0.05) << i;
    EXPECT_TRUE(loop.IsCompleted()) << "ends 120 s after the fifth fetch";
}

TEST_F(UserSegmentationTest, ThePropertyAlreadySetMakesNoRefetchAndTheFetcherReadsTheAdapter) {
    StartAnalytics();
    auto& config = ZelvoUserSegmentationConfig::CreateInstance();
    int fetches = 0;
    config.FetchRemoteConfigAsync = [&] {
        ++fetches;
        return engine::FromResult(true);
    };
    // Reported as ready, so that only the property already being set can explain the missing
    // refetch.
    config.IsFirebaseRemoteConfigInitialized = [] { return true; };
    config.IsUserPropertySet = [] { return true; };
    ZelvoUserSegmentationService::Init(config);
    AdjustAdapter::Init();
    platform::Attribution::QueueAttributionAnswers({Record("Unity Ads", "", "spring")});
    AdjustAdapter::EndFirstSessionDelay(false);
    // Long enough for the fetches otherwise due after 5, 15 and 45 s.
    Seconds(60);
    EXPECT_EQ(fetches, 0);
    EXPECT_TRUE(logs().Contains("User property is set"));

    kit::AdjustInfoFetcher fetcher;
    EXPECT_EQ(fetcher.GetNetworkInfo(), "UnityAds");
    EXPECT_EQ(fetcher.GetCampaignInfo(), "spring");
    // The channel is the attribution's tracker name, which Record fills with "tracker".
    EXPECT_EQ(fetcher.GetChannelInfo(), "tracker");
    // No consent was published in this test, so the ids stay disallowed.
    EXPECT_FALSE(fetcher.AreAdIdsAllowed());
}

}  // namespace
