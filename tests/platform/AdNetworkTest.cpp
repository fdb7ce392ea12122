#include <gtest/gtest.h>

#include "platform/AdNetwork.h"
#include "platform/StandIns.h"
#include "support/EngineTest.h"

namespace {

using platform::AdNetwork;

class AdNetworkTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::StandIns::ResetForTests();
    }
    void TearDown() override {
        platform::StandIns::ResetForTests();
        EngineTest::TearDown();
    }
    void StartSdk(bool succeeds = true) {
        AdNetwork::SetInitializationOutcome(succeeds, 0);
        AdNetwork::Initialize();
        Frames(1);
    }
};

TEST_F(AdNetworkTest, NothingIsLoadedBeforeTheSdkIsUp) {
    AdNetwork::SetInterstitialFill(true);
    EXPECT_FALSE(AdNetwork::IsInterstitialLoaded());
    StartSdk(false);
    // A failed start is complete as well, so completion alone does not mean that ads can load,
    // even with fill switched on.
    EXPECT_TRUE(AdNetwork::IsInitializationComplete());
    EXPECT_FALSE(AdNetwork::IsInterstitialLoaded());
}

TEST_F(AdNetworkTest, AShownAdAnswersOnceWhenItCloses) {
    StartSdk();
    AdNetwork::SetInterstitialFill(true);
    AdNetwork::SetShowSeconds(2);
    std::vector<bool> answers;
    AdNetwork::ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    // A second request while one is on screen gets its own answer: not shown.
    AdNetwork::ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    // One frame delivers the refusal of the second request, ahead of the first request's answer,
    // which waits for the 2 seconds to pass.
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(AdNetwork::IsShowing());
    Seconds(2.1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(AdNetwork::InterstitialsShown(), 1);
    EXPECT_TRUE(AdNetwork::IsInterstitialLoaded());  // fill lasts: the next one is there
}

TEST_F(AdNetworkTest, RewardedReportsWhetherTheRewardWasEarned) {
    StartSdk();
    AdNetwork::SetShowSeconds(0);
    std::vector<bool> answers;
    AdNetwork::ShowRewarded([&](bool r) { answers.push_back(r); });  // no fill
    // Fill arrives after the request but before the frame that delivers its answer, and the answer
    // is still false: the request is judged when it is made.
    AdNetwork::SetRewardedFill(true);
    Frames(1);
    AdNetwork::SetRewardEarned(false);
    AdNetwork::ShowRewarded([&](bool r) { answers.push_back(r); });
    Frames(2);
    AdNetwork::SetRewardEarned(true);
    AdNetwork::ShowRewarded([&](bool r) { answers.push_back(r); });
    Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    // Three requests, two ads shown: the second answer is false because the reward was not earned,
    // although its ad did run.
    EXPECT_EQ(AdNetwork::RewardedShown(), 2);
}

}  // namespace
