// The attribution adapter against the scripted attribution SDK, on the simulated clock.
#include <gtest/gtest.h>

#include <thread>

#include "kit/attribution/AttributionTest.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoAdjustService.h"
#include "kit/core/StartupAnnouncement.h"

namespace {

using kit::AdjustAdapter;
using platform::Attribution;
using platform::DataSharingOption;

class AdjustAdapterTest : public test::AttributionTest {
protected:
    void Start() {
        StartAnalytics();
        int started = 0;
        AdjustAdapter::OnInitialized.Add([&] { ++started; });
        AdjustAdapter::Init();
        // The adapter announces its start before Init returns, so no frame is needed. Handlers
        // must therefore be added before Init, or they miss it.
        ASSERT_EQ(started, 1);
    }
};

// The time-out grows by 30 s with each empty answer, from 30000 to 90000 ms, and then one request
// goes out without any. With 2 s between an answer and the next request, the four go out at about
// 1, 33, 95 and 187 s after the delay ends.
TEST_F(AdjustAdapterTest, EmptyAnswersGrowTheTimeOutThenOneUntimedRequestThenItGivesUp) {
    Start();
    AdjustAdapter::EndFirstSessionDelay(false);
    Seconds(1.1);
    EXPECT_EQ(AttributionRequests(), std::vector<std::string>{"GetAttributionWithTimeout 30000"});
    // Each empty answer comes at the end of its time-out; the next request 2 s later.
    Seconds(30 + 2);
    EXPECT_EQ(AttributionRequests().size(), 2u);
    Seconds(60 + 2);
    EXPECT_EQ(AttributionRequests().size(), 3u);
    // Single time-outs are not reported: after two of them analytics has heard nothing, and the
    // time-out event comes only when the timed attempts are used up.
    EXPECT_TRUE(Events("c_adj_attribution").empty());
    Seconds(90 + 2);
    EXPECT_EQ(AttributionRequests(), (std::vector<std::string>{"GetAttributionWithTimeout 30000", "GetAttributionWithTimeout 60000",
                                                                "GetAttributionWithTimeout 90000", "GetAttribution"}));
    // Far longer than the longest gap so far, so a fifth request would show up here.
    Seconds(600);
    EXPECT_EQ(AttributionRequests().size(), 4u) << "nothing more this run";
    EXPECT_EQ(Events("c_adj_"), (std::vector<std::string>{"c_adj_first_delay_cmp", "c_adj_attribution_timeout",
                                                           "c_adj_attribution_received_null"}));
    EXPECT_TRUE(logs().Contains("Attribution is null after 3 GetAttributionWithTimeout attempts, waiting without timeout",
                                engine::LogType::Error));
}

TEST_F(AdjustAdapterTest, TheFirstAttributionOfTheInstallIsStoredOnceAndNeverOverwritten) {
    Start();
    // With nothing stored the network reads as a placeholder and the offer id as empty, so a
    // network that is not empty does not prove that an attribution arrived.
    EXPECT_EQ(kit::ZelvoAdjustService::NetworkInfo(), "ZelvoUnknownNetwork");
    EXPECT_EQ(kit::ZelvoAdjustService::OfferIdInfo(), "");
    Attribution::QueueAttributionAnswers({Record("Google Ads Installs", "cfg-1234")});
    int fetched = 0;
    AdjustAdapter::AttributionInfoFetched.Add([&](const kit::AdjustAttribution&) { ++fetched; });
    AdjustAdapter::EndFirstSessionDelay(false);
    Seconds(1.1);
    Frames(1);
    EXPECT_EQ(fetched, 1);
    // The stored values are derived from the answer: "Google Ads Installs" is kept as "GoogleAds",
    // and the label "cfg-1234" gives the offer id "1234".
    EXPECT_EQ(kit::ZelvoAdjustService::NetworkInfo(), "GoogleAds");
    EXPECT_EQ(kit::ZelvoAdjustService::CampaignInfo(), "camp");
    EXPECT_EQ(kit::ZelvoAdjustService::TrackerNameInfo(), "tracker");
    EXPECT_EQ(kit::ZelvoAdjustService::OfferIdInfo(), "1234");
    EXPECT_EQ(Events("c_adj_attribution"), std::vector<std::string>{"c_adj_attribution_received_1"});

    // Plays a later answer that differs in network, campaign and offer id, so overwriting any of
    // the three would show.
    AdjustAdapter::CacheAttributionInfos(Record("Other Network", "cfg-9999", "other"));
    EXPECT_EQ(kit::ZelvoAdjustService::NetworkInfo(), "GoogleAds");
    EXPECT_EQ(kit::ZelvoAdjustService::CampaignInfo(), "camp");
    EXPECT_EQ(kit::ZelvoAdjustService::OfferIdInfo(), "1234");
    EXPECT_FALSE(logs().Contains("JsonResponse")) << "raw answers are debug lines only";
}

// Only the part after "cfg-" counts as an offer id, so the bare "1234" is not taken for one. The
// network is stored all the same: an unusable label does not cost the rest of the record.
TEST_F(AdjustAdapterTest, AClickLabelWithoutThePrefixStoresNoOfferId) {
    AdjustAdapter::CacheAttributionInfos(Record("Organic", "1234"));
    EXPECT_FALSE(AdjustAdapter::HasOfferIdInfo());
    EXPECT_EQ(kit::ZelvoAdjustService::NetworkInfo(), "Organic");
}

TEST_F(AdjustAdapterTest, WithoutAConsentFlowTheDelayEndsAtFiftySecondsWithRestrictedSharing) {
    Start();
    // 49.9 s and then 0.2 s more put the clock on either side of the 50 s limit.
    Seconds(49.9);
    EXPECT_TRUE(Events("c_adj_first_delay").empty());
    EXPECT_TRUE(Attribution::Sharing().empty());
    Seconds(0.2);
    EXPECT_EQ(Events("c_adj_first_delay"), std::vector<std::string>{"c_adj_first_delay_fallback"});
    ASSERT_EQ(Attribution::Sharing().size(), 1u);
    EXPECT_FALSE(Attribution::Sharing()[0].enabled);
    // With no consent known the adapter assumes the strictest case: the user counts as inside the
    // EEA and both ad signals are denied.
    EXPECT_EQ(Attribution::Sharing()[0].options,
              (std::vector<DataSharingOption>{{"google_dma", "eea", "1"}, {"google_dma", "ad_personalization", "0"},
                                              {"google_dma", "ad_user_data", "0"}}));
    // The delay ends once, whoever ends it first; these calls come after the fallback and must add
    // no second event.
    AdjustAdapter::EndFirstSessionDelay(false);
    AdjustAdapter::EndFirstSessionDelay(false);
    Frames(2);
    EXPECT_EQ(Events("c_adj_first_delay").size(), 1u) << "later calls send nothing";
}

TEST_F(AdjustAdapterTest, KnownConsentIsSharedAndFollowsLaterPublications) {
    Start();
    // Published before the delay ends, so the first sharing call already carries the real answer
    // in place of the restricted fallback.
    ConsentOutsideGdpr();
    AdjustAdapter::EndFirstSessionDelay(false);
    ASSERT_EQ(Attribution::Sharing().size(), 1u);
    EXPECT_TRUE(Attribution::Sharing()[0].enabled);
    // The first option is the "eea" one.
    EXPECT_EQ(Attribution::Sharing()[0].options[0].value, "0") << "not in the EEA";
    // Publishing alone produces the second sharing call, so a changed consent reaches the SDK
    // without a further call to the adapter.
    ConsentRefusedInGdpr();
    ASSERT_EQ(Attribution::Sharing().size(), 2u);
    EXPECT_FALSE(Attribution::Sharing()[1].enabled);
    EXPECT_EQ(Attribution::Sharing()[1].options[0].value, "1");
}

// The start-up step waits on the start's announcements: a start that cannot happen fails it.
TEST_F(AdjustAdapterTest, AMissingTokenOrAThrowingStartFailsTheWaitingStepAndIsNotRetried) {
    kit::ZelvoConfig::Instance().adjustAppToken = "";
    // Awaited before Init, because the failure is announced during that call and a later listener
    // would miss it.
    auto step = kit::StartupAnnouncement::Await(AdjustAdapter::OnInitialized, AdjustAdapter::OnInitializationFailed);
    AdjustAdapter::Init();
    EXPECT_TRUE(logs().Contains("AdjustController --> Init() --> config or AdjustAppToken is null!", engine::LogType::Error));
    Frames(1);
    ASSERT_TRUE(step.IsCompleted());
    // Completed without success: the step ends with an error and does not keep the start-up
    // waiting.
    EXPECT_FALSE(step.IsCompletedSuccessfully());

    // Forgets the failed start, so that the second half can try Init afresh with a valid token.
    AdjustAdapter::ResetForTests();
    kit::ZelvoConfig::Instance().adjustAppToken = "app-token";
    Attribution::SetInitFailure("sdk broke");
    auto again = kit::StartupAnnouncement::Await(AdjustAdapter::OnInitialized, AdjustAdapter::OnInitializationFailed);
    AdjustAdapter::Init();
    AdjustAdapter::Init();
    Frames(1);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.IsCompletedSuccessfully());
    EXPECT_EQ(Attribution::Calls(), std::vector<std::string>{"InitSdk"}) << "a failed start is not retried";
}

TEST_F(AdjustAdapterTest, IdsAreFetchedCachedAndGatedByConsent) {
    Start();
    Attribution::SetAdid("adid-1", 2);
    Attribution::SetGoogleAdId("gaid-1");
    auto adid = AdjustAdapter::GetCachedOrFetchAdjustIdAsync();
    Until([&] { return adid.IsCompleted(); }, 10);
    ASSERT_TRUE(adid.IsCompleted());
    EXPECT_EQ(adid.Result(), "adid-1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("AdjustAdId"), "adid-1");
    // Completes without a frame passing, since the id now comes from the cache and not from the
    // SDK.
    auto cached = AdjustAdapter::GetCachedOrFetchAdjustIdAsync();
    ASSERT_TRUE(cached.IsCompleted());
    EXPECT_EQ(cached.Result(), "adid-1");

    auto idfv = AdjustAdapter::GetCachedOrFetchAdjustIdfvAsync();
    ASSERT_TRUE(idfv.IsCompleted());
    // An empty string inside the optional means the platform has no such id, whereas nullopt, as
    // GetVendorIdAsync answers below, means consent is missing. Callers have to keep the two
    // apart.
    EXPECT_EQ(idfv.Result(), std::optional<std::string>("")) << "no IDFV on Android";
    auto noConsent = AdjustAdapter::GetVendorIdAsync();
    ASSERT_TRUE(noConsent.IsCompleted());
    EXPECT_EQ(noConsent.Result(), std::nullopt);
    ConsentOutsideGdpr();
    auto gaid = AdjustAdapter::GetVendorIdAsync();
    Frames(1);
    ASSERT_TRUE(gaid.IsCompleted());
    EXPECT_EQ(gaid.Result(), std::optional<std::string>("gaid-1"));
}

TEST_F(AdjustAdapterTest, AnIdThatStaysEmptyGivesEmptyAfterTenTriesAndIsAskedAgainLater) {
    Start();
    auto adid = AdjustAdapter::GetCachedOrFetchAdjustIdAsync();
    // The ten tries take more than 19 s and at most 21 s in all.
    Seconds(19);
    EXPECT_FALSE(adid.IsCompleted());
    Until([&] { return adid.IsCompleted(); }, 2);
    ASSERT_TRUE(adid.IsCompleted());
    EXPECT_EQ(adid.Result(), "");
    EXPECT_TRUE(logs().Contains("AdjustAdId could not be retrieved after retries.", engine::LogType::Error));
    // The empty result was not cached, so a new call asks the SDK again and gets the id within a
    // frame.
    Attribution::SetAdid("later");
    auto again = AdjustAdapter::GetCachedOrFetchAdjustIdAsync();
    Frames(1);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), "later");
}

TEST_F(AdjustAdapterTest, AnswersFromTheSdksThreadsCompleteOnTheMainThread) {
    Start();
    Attribution::SetAnswer({platform::AnswerMode::WorkerThread, 0.5});
    Attribution::SetAdid("adid-w");
    Attribution::QueueAttributionAnswers({Record("Worker Net")});
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id completedOn;
    auto adid = AdjustAdapter::GetAdjustIdAsync();
    adid.ContinueWith([&] { completedOn = std::this_thread::get_id(); });
    std::thread::id fetchedOn;
    AdjustAdapter::AttributionInfoFetched.Add([&](const kit::AdjustAttribution&) { fetchedOn = std::this_thread::get_id(); });
    AdjustAdapter::EndFirstSessionDelay(false);
    Seconds(1.6);
    platform::SdkAnswer::JoinWorkers();  // the SDK's threads have answered
    // The joined threads have only posted their answers; this frame runs the posts on the main
    // thread, where the continuation and the event handler note their thread ids.
    Frames(1);
    EXPECT_EQ(adid.Result(), "adid-w");
    EXPECT_EQ(completedOn, main);
    EXPECT_EQ(fetchedOn, main);
    EXPECT_EQ(kit::ZelvoAdjustService::NetworkInfo(), "WorkerNet");
}

TEST_F(AdjustAdapterTest, EventsSentBeforeAnalyticsStartsAreLoggedOnceItDoes) {
    // Start is not used here, because it would bring analytics up first. The Firebase service
    // drops events logged before it is initialized, so the adapter's event has to be held back
    // until then.
    AdjustAdapter::Init();
    AdjustAdapter::EndFirstSessionDelay(false);
    Frames(2);
    EXPECT_TRUE(Events("c_adj_").empty());
    StartAnalytics();
    Frames(1);
    EXPECT_EQ(Events("c_adj_"), std::vector<std::string>{"c_adj_first_delay_cmp"});
}

}  // namespace
