// The social SDK's consent-gated start against its scripted stand-in.
#include <gtest/gtest.h>

#include <thread>

#include "kit/attribution/AttributionTest.h"
#include "kit/consent/GppStrings.h"
#include "kit/social/FacebookService.h"
#include "platform/SocialSdk.h"

namespace {

using kit::FacebookService;
using platform::SocialSdk;

// The tests drive the service through simulated frames and seconds and judge it by the strings in
// SocialSdk::Calls(), each a call's name followed by its arguments.
class FacebookServiceTest : public test::AttributionTest {
protected:
    // rfind with position 0 looks at the start of the string alone, so a bare name counts the call
    // with whatever arguments it had, while a longer prefix picks out one set of them.
    static int CallsNamed(const std::string& prefix) {
        int n = 0;
        for (const auto& c : SocialSdk::Calls()) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    static void OptOutOfSale(bool optOut) {
        // The US-national section with its sale opt-out field answered yes (1) or no (2).
        using namespace test::gpp;
        platform::AndroidSharedPreferences::PutString("IABGPP_HDR_GppString", Header({7}) + "~" + Section({{18, optOut ? 1 : 2}}));
        kit::ZelvoConsentState::PublishFromDevice();
    }
};

TEST_F(FacebookServiceTest, WithoutConsentTheStepPassesAndTheSdkStartsWhenConsentArrives) {
    auto step = FacebookService::InitializeWhenAllowedAsync();
    // The step ends with true although nothing was initialized, so a start-up that waits on it is
    // not held by a missing consent.
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_TRUE(step.Result());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Facebook SDK init: skipped reason=no_consent"));
    EXPECT_EQ(CallsNamed("Init"), 0);
    ConsentOutsideGdpr();
    Frames(2);
    EXPECT_EQ(CallsNamed("Init"), 1);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(CallsNamed("SetAutoLogAppEventsEnabled true"), 1);
    EXPECT_EQ(CallsNamed("SetAdvertiserIdCollectionEnabled true"), 1);
}

TEST_F(FacebookServiceTest, ConcurrentStartsShareOneTaskAndALaterCallAnswersAtOnce) {
    SocialSdk::SetAnswer({platform::AnswerMode::WorkerThread, 1.0});
    auto first = FacebookService::InitializeAsync();
    auto second = FacebookService::InitializeAsync();
    // Equal state pointers show one shared task, not two tasks with equal results.
    EXPECT_EQ(first.state(), second.state());
    int raised = 0;
    FacebookService::FacebookInitialized.Add([&] { ++raised; });
    std::thread::id completedOn;
    first.ContinueWith([&] { completedOn = std::this_thread::get_id(); });
    // The simulated clock passes the 1.0 s delay, the join makes sure the real worker has
    // delivered its answer, and the frame then lets the main thread take it. A frame run before
    // the join could miss the answer.
    Seconds(1.1);
    platform::SdkAnswer::JoinWorkers();  // the SDK's thread has answered
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(completedOn, std::this_thread::get_id()) << "the answer is taken on the main thread";
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(CallsNamed("Init"), 1);
    auto again = FacebookService::InitializeAsync();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
    // The handler was added while the first start was pending. Three calls give two raises: the
    // concurrent pair shares one.
    EXPECT_EQ(raised, 2);
}

TEST_F(FacebookServiceTest, ASilentSdkTimesOutAfterThirtySeconds) {
    SocialSdk::SetInitOutcome(SocialSdk::InitOutcome::Never);
    auto start = FacebookService::InitializeAsync();
    // 29.9 s and then 30.1 s in total close in on the 30 s limit from both sides.
    Seconds(29.9);
    EXPECT_FALSE(start.IsCompleted());
    Seconds(0.2);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.Result());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Facebook SDK init: success=False reason=timeout_30s", engine::LogType::Error));
}

TEST_F(FacebookServiceTest, TheSaleOptOutBecomesLimitedDataUseOnlyOnAStartedSdk) {
    kit::DoNotSell::SubscribeSync();  // as the consent manager does at its start
    ConsentOutsideGdpr();
    SocialSdk::SetAnswer({platform::AnswerMode::MainThreadLater, 1.0});
    FacebookService::InitializeWhenAllowedAsync();
    // The opt-out falls into the second between the start and the SDK's answer, when it can only
    // be remembered.
    OptOutOfSale(true);
    EXPECT_EQ(CallsNamed("SetDataProcessingOptions"), 0) << "not started yet";
    Seconds(1.1);
    ASSERT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(CallsNamed("SetDataProcessingOptions LDU 0 0"), 1) << "the player's answers applied at the start";
    OptOutOfSale(false);
    EXPECT_EQ(CallsNamed("SetDataProcessingOptions 0 0"), 1);
    OptOutOfSale(true);
    // The recorded calls add up over the test, hence 2.
    EXPECT_EQ(CallsNamed("SetDataProcessingOptions LDU 0 0"), 2);
}

}  // namespace
