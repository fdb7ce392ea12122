// The AdMob backfill over the Google Mobile Ads stand-in: staged loading, the rewarded unit list,
// retries, a load that cannot even start, and rewarded answers around the close.
#include <gtest/gtest.h>

#include <vector>

#include "kit/ads/AdMobBackfillAdAdapter.h"
#include "engine/time/Time.h"
#include "kit/ads/AdMobTestFixture.h"

namespace {

using kit::AdMobBackfillAdAdapter;
using LoadState = kit::AbstractAdMediation::LoadState;
using Result = kit::AbstractAdMediation::RewardedAdResult;
using platform::gma::AdUnitScript;

constexpr const char* Banner = "ca-app-pub-0000/backfill-banner";
constexpr const char* Inter = "ca-app-pub-0000/backfill-inter";
constexpr const char* RewardedA = "ca-app-pub-0000/backfill-rewarded-a";
constexpr const char* RewardedB = "ca-app-pub-0000/backfill-rewarded-b";

// Runs the adapter directly, without the mediation in front of it, on the three backfill unit
// settings.
class AdMobBackfillAdAdapterTest : public test::AdMobTestFixture {
protected:
    void SetUp() override {
        AdMobTestFixture::SetUp();
        settings->_adMobAndroidBackfillBannerAdUnitId = Banner;
        settings->_adMobAndroidBackfillInterstitialAdUnitId = Inter;
        // RewardedA is listed twice on purpose: the entry at index 2 repeats index 0, so three ids
        // must give two elements and a log line that names element 2.
        settings->_adMobAndroidBackfillRewardedAdUnitIds = std::vector<std::string>{RewardedA, RewardedB, RewardedA};
    }
    void TearDown() override {
        adapter.reset();
        AdMobTestFixture::TearDown();
    }
    // After these two frames the banner has been requested, but neither the interstitial nor the
    // rewarded ads have.
    void Start() {
        adapter->Init(platform::gma::AdPosition::Bottom, true, true);
        Frames(2);
    }
    std::unique_ptr<AdMobBackfillAdAdapter> adapter = std::make_unique<AdMobBackfillAdAdapter>();
};

TEST_F(AdMobBackfillAdAdapterTest, LoadsBannerThenInterstitialThenOneRewardedAdPerDistinctUnit) {
    int initialized = 0;
    adapter->Initialized.Add([&] { ++initialized; });
    std::vector<Result> early;
    Start();
    // With no rewarded elements, the answer comes inside the call, so no frame is needed before
    // the check.
    adapter->ShowRewardedAd([&early](Result r) { early.push_back(r); });
    EXPECT_EQ(early, std::vector<Result>{Result::NotLoaded});  // no elements yet
    EXPECT_EQ(Calls(std::string("LoadBanner ") + Banner), 1);
    EXPECT_EQ(Calls("LoadInterstitial"), 0);
    // The stages are spread over time: the interstitial is requested within the first 8.2 s, the
    // rewarded units within the next 10.2 s. Initialized is raised only in that last stage, about
    // 18.4 s after the start.
    Seconds(8.2);
    EXPECT_EQ(Calls(std::string("LoadInterstitial ") + Inter), 1);
    EXPECT_TRUE(adapter->IsInterstitialReady());
    EXPECT_EQ(initialized, 0);
    Seconds(10.2);
    EXPECT_EQ(initialized, 1);
    ASSERT_EQ(adapter->RewardedElementCount(), 2u);
    EXPECT_TRUE(logs().Contains("adMobAndroidRewardedAdUnitIds 2. Element is used BEFORE!!!"));
    EXPECT_TRUE(adapter->IsRewardedReady());

    adapter->Init(platform::gma::AdPosition::Top, true, true);  // a second start is ignored
    EXPECT_EQ(Calls("Initialize"), 1);
}

TEST_F(AdMobBackfillAdAdapterTest, ALoadThatCannotStartIsNotLeftLoadingAndIsRetried) {
    AdUnitScript broken;
    // The load call itself throws here, which differs from a load that starts and then answers
    // with no fill. No answer will ever arrive, so the adapter has to leave the Loading state by
    // itself.
    broken.loadThrows = true;
    Script(Inter, broken);
    Start();
    Seconds(8.2);
    EXPECT_EQ(Calls(std::string("LoadInterstitial ") + Inter), 1);
    EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::NotLoaded);
    // The working script must be in place before the retry, which comes 2 s after the failed
    // start.
    Script(Inter, AdUnitScript{});
    Seconds(2.2);
    EXPECT_EQ(Calls(std::string("LoadInterstitial ") + Inter), 2);
    EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::Loaded);
}

TEST_F(AdMobBackfillAdAdapterTest, FailedInterstitialLoadsRetryOnTheCappedBackOff) {
    AdUnitScript empty;
    empty.fill = false;
    Script(Inter, empty);
    Start();
    const std::string load = std::string("LoadInterstitial ") + Inter;
    std::vector<double> at;
    // Seven load starts give six gaps. The limit of 40 leaves room for the longest gap, 32 s.
    for (int i = 0; i < 7; ++i) {
        const int before = Calls(load);
        ASSERT_TRUE(Until([&] { return Calls(load) > before; }, 40)) << i;
        at.push_back(engine::Time::realtimeSinceStartupAsDouble());
    }
    // The delay doubles from 2 s and stays at 32 s, so the sixth gap equals the fifth.
    const double expected[] = {2, 4, 8, 16, 32, 32};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(at[i + 1] - at[i], expected[i], 0.1) << i;
    // The loop stops as soon as the seventh load is requested, before its no-fill answer, hence
    // Loading.
    EXPECT_EQ(adapter->InterstitialLoadState(), LoadState::Loading);
}

TEST_F(AdMobBackfillAdAdapterTest, ARewardedCloseWithoutRewardIsCancelledASecondLater) {
    AdUnitScript noReward;
    noReward.rewardEarned = false;
    // Only RewardedA withholds the reward, so a Cancelled answer also shows that the first unit in
    // the list served the show.
    Script(RewardedA, noReward);
    Start();
    // Both loading stages have to pass before a rewarded ad exists.
    Seconds(18.5);
    std::vector<Result> answers;
    adapter->ShowRewardedAd([&answers](Result r) { answers.push_back(r); });
    std::vector<Result> second;
    adapter->ShowRewardedAd([&second](Result r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<Result>{Result::NotLoaded});  // one at a time
    // The close alone gives no answer. It comes about a second later, so it is missing after 1.5 s
    // and there after 2.7 s.
    Seconds(1.5);  // closed
    EXPECT_TRUE(answers.empty());
    Seconds(1.2);
    EXPECT_EQ(answers, std::vector<Result>{Result::Cancelled});

    answers.clear();
    Script(RewardedA, AdUnitScript{});
    // Leaves time for the replacement ad to load under the new script.
    Seconds(1);
    adapter->ShowRewardedAd([&answers](Result r) { answers.push_back(r); });
    Seconds(3);
    EXPECT_EQ(answers, std::vector<Result>{Result::Rewarded});
}

}  // namespace
