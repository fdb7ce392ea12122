/*
 * Checks social sign-in from the stored link state and provider services through to token reading
 * and analytics events. The attempt tests start both provider services, fix the platform's answer
 * in advance, call SignIn and run frames or seconds until the callback has counted its answer.
 * Platform outcomes, preferences and the event recorder are shared static state, so they have to
 * be set before the sign-in that reads them. The token and event tests need no attempt and call
 * their functions directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/FacebookSignInService.h"
#include "game/services/FirebaseEventController.h"
#include "game/services/GoogleSignInService.h"
#include "game/services/SocialLoginService.h"
#include "game/services/SocialTokenEmailParser.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/GoogleSignInLauncher.h"
#include "platform/SocialIdentity.h"
#include "platform/SocialSdk.h"
#include "support/ServicesFixture.h"

namespace {

using game::SocialLoginService;

class SocialLoginServiceTest : public test::ServicesTest {};

TEST_F(SocialLoginServiceTest, MaskEmailHidesTheLocalPartOnly) {
    // The first two characters of the local part stay, or one if there is no more. With no local
    // part, or no @ at all, nothing of the input is shown. The last case counts characters, not
    // bytes: é takes two bytes, so "él" is kept whole, where a cut after two bytes would leave "é"
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {"", "none"},
        {"nobody", "***"},
        {"@example.com", "***"},
        {"a@example.com", "a***@example.com"},
        {"jane.doe@example.com", "ja***@example.com"},
        {"\xc3\xa9lise@example.fr", "\xc3\xa9l***@example.fr"},
    };
    for (auto [email, masked] : cases) EXPECT_EQ(SocialLoginService::MaskEmail(email), masked) << email;
}

TEST_F(SocialLoginServiceTest, LinkStateIsStoredMaskedAndClearedWithNotice) {
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "");
    EXPECT_EQ(SocialLoginService::SavedEmail(), "");
    int changes = 0;
    // The listener counts each notice; its id is kept so that it can be taken off again below.
    auto id = SocialLoginService::AddLinkStateChanged([&] { ++changes; });

    SocialLoginService::StoreLinkState(SocialLoginService::Provider::GOOGLE, "jane.doe@example.com");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "GOOGLE");
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_provider"), "GOOGLE");
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_email"), "ja***@example.com");

    // An empty address must replace the one stored before it; otherwise the Google address would
    // remain under the Facebook link.
    SocialLoginService::StoreLinkState(SocialLoginService::Provider::FACEBOOK, "");
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "FACEBOOK");
    EXPECT_EQ(SocialLoginService::SavedEmail(), "");

    SocialLoginService::ClearLinkState();
    // Two stores and one clear make three notices.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("social_login_provider"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("social_login_email"));

    // With the listener gone, a further clear must leave the count at three.
    SocialLoginService::RemoveLinkStateChanged(id);
    SocialLoginService::ClearLinkState();
    EXPECT_EQ(changes, 3);
}

}  // namespace

namespace {

using game::SocialLoginService;
using Provider = SocialLoginService::Provider;

class SocialLoginAttemptTest : public test::ServicesTest {
protected:
    // The provider services are created after the base fixture is up, and one frame lets them
    // start before a test signs in.
    void SetUp() override {
        test::ServicesTest::SetUp();
        game::GoogleSignInService::Init();
        game::FacebookSignInService::Init();
        Frames(1);
    }
    // Reduces the recorded sign-in events to "provider:step" in the order they were sent, with "-"
    // for an event without a step, so a whole attempt can be compared as one list.
    static std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& e : platform::AnalyticsRecorder::Named("c_social_login"))
            steps.push_back(e.Text("provider").value_or("") + ":" + e.Text("step").value_or("-"));
        return steps;
    }
    // Counts the calls as well as keeping the last answer, since an attempt that reports twice
    // would otherwise look like one that reports once.
    struct Outcome {
        int calls = 0;
        bool success = false;
        std::string payload;
    };
    // The callback holds a reference to the outcome, so the outcome must live until the attempt
    // can no longer answer. On failure the payload carries the reason.
    static SocialLoginService::DoneCallback Into(Outcome& o) {
        return [&o](bool success, const std::string& payload) {
            ++o.calls;
            o.success = success;
            o.payload = payload;
        };
    }
};

TEST_F(SocialLoginAttemptTest, AppleAndProviderFailuresEndTheAttemptWithTheirReason) {
    Outcome apple;
    SocialLoginService::SignIn(Provider::APPLE, Into(apple));
    // Apple is refused inside SignIn itself, so its answer is there before any frame runs.
    EXPECT_EQ(apple.calls, 1);
    EXPECT_EQ(apple.payload, "Apple Sign-In only works on iOS.");
    EXPECT_FALSE(SocialLoginService::IsBusy());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"apple:initiated", "apple:failed"}));

    // The launcher's outcome is set before SignIn, which uses it; the answer is then awaited over
    // two frames.
    platform::GoogleSignInLauncher::SetOutcome(platform::GoogleSignInLauncher::Outcome::Failed, "network down");
    Outcome google;
    SocialLoginService::SignIn(Provider::GOOGLE, Into(google));
    Frames(2);
    EXPECT_EQ(google.payload, "network down");
    EXPECT_TRUE(logs().Contains("[GoogleSignIn] Sign-in failed: network down", engine::LogType::Error));

    // A failed attempt must free the busy state, or no later sign-in could start, and must not
    // leave a provider stored as linked.
    EXPECT_FALSE(SocialLoginService::IsBusy());
    EXPECT_EQ(engine::PlayerPrefs::HasKey("social_login_provider"), false);
}

// Each provider service is one instance for the run: a second object carrying it goes, and the
// instance outlives scene loads and still answers its sign-in.
TEST_F(SocialLoginAttemptTest, TheProviderServicesAreSingleInstancesKeptAcrossSceneLoads) {
    // One check serves both services: the type parameter picks the instance slot and object name,
    // the provider value picks the sign-in that has to reach that instance.
    auto check = [&]<class Service>(Service* first, Provider provider) {
        SCOPED_TRACE(std::string(SocialLoginService::ProviderName(provider)));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->gameObject()->name(), std::string(Service::ObjectName));
        // The duplicate even bears the same object name, so the instance has to be told apart by
        // its identity.
        engine::Ref<engine::GameObject> second(engine::GameObject::Create(std::string(Service::ObjectName)));
        second->template AddComponent<Service>();
        Frames(1);
        EXPECT_FALSE(second) << "the second one's object stays";
        EXPECT_EQ(Service::Instance(), first);
        // This load replaces the current scene, which would destroy an ordinary object in it.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Empty"));
        Frames(1);
        EXPECT_EQ(Service::Instance(), first) << "the instance went with the scene";
        // The sign-in is set up to fail, but one answer proves that the surviving instance still
        // receives and passes on its provider's reply.
        Outcome o;
        SocialLoginService::SignIn(provider, Into(o));
        Frames(2);
        EXPECT_EQ(o.calls, 1);
        EXPECT_FALSE(o.success);
    };
    engine::SceneManager::RegisterSceneText("Empty", R"({ "objects": [] })");
    platform::GoogleSignInLauncher::SetOutcome(platform::GoogleSignInLauncher::Outcome::Failed, "no network");
    // Clears what an earlier start of the SDK left behind, so the failing start chosen below is
    // the one this test meets.
    kit::FacebookService::ResetForTests();
    kit::ThreadDispatcher::Init();  // the social SDK answers its start through it
    platform::SocialSdk::SetAnswer({platform::AnswerMode::AtOnce});
    platform::SocialSdk::SetInitOutcome(platform::SocialSdk::InitOutcome::Failed);
    check(game::GoogleSignInService::Instance(), Provider::GOOGLE);
    check(game::FacebookSignInService::Instance(), Provider::FACEBOOK);
    // The two log lines show that each provider's own service handled its sign-in.
    EXPECT_TRUE(logs().Contains("[GoogleSignIn] Sign-in failed: no network", engine::LogType::Error));
    EXPECT_TRUE(logs().Contains("[FacebookSignIn] " + std::string(game::FacebookSignInService::NotInitialisedLog),
                                engine::LogType::Error));
    kit::FacebookService::ResetForTests();
}

// A provider's first answer takes its callbacks: a second answer, of either kind, reaches
// nobody, so that one sign-in is never answered twice.
TEST_F(SocialLoginAttemptTest, AProvidersFirstAnswerLeavesNothingPending) {
    // Both platforms are told to stay silent, so the only answers are those the test gives by hand
    // and the counts are exact.
    platform::GoogleSignInLauncher::SetOutcome(platform::GoogleSignInLauncher::Outcome::Never);
    kit::FacebookService::ResetForTests();
    kit::ThreadDispatcher::Init();
    platform::SocialSdk::SetInitOutcome(platform::SocialSdk::InitOutcome::Never);
    game::GoogleSignInService* google = game::GoogleSignInService::Instance();
    game::FacebookSignInService* facebook = game::FacebookSignInService::Instance();
    using Answer = std::function<void()>;
    const Answer googleYes = [google] { google->OnGoogleSignInSuccess("token"); };
    const Answer googleNo = [google] { google->OnGoogleSignInFailed("refused"); };
    // A login callback without a result counts as a failure.
    const Answer facebookNo = [facebook] { facebook->LoginCallback(std::nullopt); };
    // One row is one sign-in: the first answer decides the expected counts, and the later ones
    // must change nothing.
    struct Row {
        const char* name;
        std::function<void(game::GoogleSignInService::TextCallback, game::GoogleSignInService::TextCallback)> signIn;
        Answer first;
        std::vector<Answer> later;
        int successes, failures;
    };
    const auto googleSignIn = [google](auto yes, auto no) { google->SignIn(std::move(yes), std::move(no)); };
    const auto facebookSignIn = [facebook](auto yes, auto no) { facebook->SignIn(std::move(yes), std::move(no)); };
    // The Google rows repeat the same answer and then give the opposite one, since success and
    // failure have separate callbacks and both must be dropped by the first answer. In the first
    // row, three answers must still count as one success and no failure.
    const Row rows[] = {
        {"google success", googleSignIn, googleYes, {googleYes, googleNo}, 1, 0},
        {"google failure", googleSignIn, googleNo, {googleNo, googleYes}, 0, 1},
        {"facebook failure", facebookSignIn, facebookNo, {facebookNo, facebookNo}, 0, 1},
    };
    // The rows reuse the same service instances, so a callback left over from one row would also
    // upset the next.
    for (const Row& row : rows) {
        int successes = 0, failures = 0;
        row.signIn([&successes](const std::string&) { ++successes; }, [&failures](const std::string&) { ++failures; });
        row.first();
        for (const Answer& again : row.later) again();
        // Gives an answer that was put off to a later frame the chance to arrive before the counts
        // are read.
        Frames(1);
        EXPECT_EQ(successes, row.successes) << row.name;
        EXPECT_EQ(failures, row.failures) << row.name;
    }
    kit::FacebookService::ResetForTests();
}

TEST_F(SocialLoginAttemptTest, AProviderServiceThatIsMissingFailsTheStart) {
    // Destroy takes effect with the frame, so the instance is gone only after the next line.
    engine::Destroy(game::GoogleSignInService::Instance()->gameObject());
    Frames(1);
    Outcome o;
    SocialLoginService::SignIn(Provider::GOOGLE, Into(o));
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.success);
    // The missing instance raises an exception inside the start. SignIn turns it into a log entry
    // and one failed answer, and ends the attempt, instead of letting it reach the caller.
    EXPECT_TRUE(logs().Contains("[SocialLogin] Sign-in could not start: std::runtime_error: GoogleSignInService has no instance.",
                                engine::LogType::Error));
    EXPECT_FALSE(SocialLoginService::IsBusy());
}

TEST_F(SocialLoginAttemptTest, WithoutBackEndAuthenticationTheLinkGivesUpAfter30Seconds) {
    // With a signing key the Google step can deliver a token, so the attempt gets as far as
    // waiting for the back end.
    platform::SocialIdentity::SetSigningKey("k");
    Outcome o;
    SocialLoginService::SignIn(Provider::GOOGLE, Into(o));
    // The two waits bracket the limit: nothing at 29.5 seconds, the failure by 30.5.
    Seconds(29.5);
    EXPECT_EQ(o.calls, 0);
    Seconds(1);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.payload, "Not authenticated yet.");
    EXPECT_TRUE(logs().Contains("[SocialLogin] Waiting for Zelvo auth to complete before linking\u2026"));
    EXPECT_TRUE(logs().Contains("[SocialLogin] Zelvo auth did not complete in time; aborting link.", engine::LogType::Warning));
    // A long further wait would bring out any timer still running after the attempt has ended.
    Seconds(200);
    EXPECT_EQ(o.calls, 1) << "the time-out reported a second time";
}

TEST(SocialTokenEmailParserTest, ReadsTheEmailOfAPayloadAndNothingElse) {
    // Builds the three dotted parts of a JWT; the header and signature are dummies, since only the
    // middle part is read and the signature is not checked.
    auto jwt = [](const std::string& payload) { return "h." + payload + ".s"; };
    // Whatever holds no usable address gives no value instead of an error: blank input, a token
    // without dots, a payload that is not JSON, or an email that is missing or empty.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"EAABopaque~sig", std::nullopt},
        {jwt("eyJlbWFpbCI6ImFAYi5jIn0"), "a@b.c"},             // {"email":"a@b.c"}
        {jwt("eyJzdWIiOiIxIn0"), std::nullopt},                 // {"sub":"1"}
        {jwt("eyJlbWFpbCI6IiJ9"), std::nullopt},                // {"email":""}
        {jwt("eyJlbWFpbCI6ImFAYi5jIn0x"), std::nullopt},        // length 4n+1
        {jwt("bm90IGpzb24"), std::nullopt},                     // "not json"
        {"h.eyJlbWFpbCI6ImFAYi5jIn0", "a@b.c"},                // no signature part
    };
    for (const auto& [token, email] : cases) EXPECT_EQ(game::SocialTokenEmailParser::ParseEmail(token), email) << token;
    // In the URL alphabet "-" is 62, "_" is 63 and "8" is 60. Their 18 bits give the bytes fb and
    // ff, and the last two bits are dropped. The input has no padding, so the decoder must do
    // without it.
    EXPECT_EQ(game::SocialTokenEmailParser::FromBase64Url("-_8"), std::string("\xfb\xff", 2));
}

TEST(SocialLoginDescribeJwtTest, DescribesWithoutShowingTheToken) {
    // The token expires 7200 seconds from now, which the description below must show as 2.0h.
    const std::string live = platform::SocialIdentity::GoogleIdToken("k", "a", "s", "", platform::SocialIdentity::Now(), 7200);
    // Each row stops at a different stage: no text, no JWT form (with the length, 6 for "opaque"),
    // a payload without an expiry, and a payload that cannot be decoded.
    const std::pair<std::string, std::string> cases[] = {
        {"", "EMPTY"},
        {"opaque", "NOT-JWT len=6"},
        {"h.eyJzdWIiOiIxIn0.s", "JWT no-exp"},
        {"h.%%%.s", "JWT parse-failed"},
    };
    for (const auto& [token, described] : cases) EXPECT_EQ(SocialLoginService::DescribeJwt(token), described) << token;
    const std::string d = SocialLoginService::DescribeJwt(live);
    // rfind with position 0 matches only at the start, so more text may follow this prefix.
    EXPECT_EQ(d.rfind("JWT expIn=2.0h dllSeesExpired=False dllIsExpired=False dllDecodeError=none", 0), 0u) << d;
    // The description is meant for logs, so the token itself must not appear in it.
    EXPECT_EQ(d.find(live), std::string::npos);
}

using FirebaseEventControllerTest = test::ServicesTest;

TEST_F(FirebaseEventControllerTest, SignInStepsLeaveAsOneEventWithTheStepLast) {
    // The recorder is shared between tests; events left from setting up would shift the indices
    // below.
    platform::AnalyticsRecorder::Clear();
    const std::vector<kit::SdkParameter> provider{{"provider", std::string("google")}};
    // The part of the name after "c_social_login_" becomes the "step" parameter, added behind
    // those the caller passed: "success" here.
    game::FirebaseEventController::SendFirebaseEvent("c_social_login_success", provider);
    // The bare name has no ending to split off, so no empty step may be added.
    game::FirebaseEventController::SendFirebaseEvent("c_social_login");
    // A name outside the sign-in group passes through unchanged.
    game::FirebaseEventController::SendFirebaseEvent("c_other", provider);
    const auto& events = platform::AnalyticsRecorder::Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "c_social_login");
    EXPECT_EQ(events[0].ParameterNames(), (std::vector<std::string>{"provider", "step"}));
    EXPECT_EQ(events[0].Text("step"), "success");
    EXPECT_EQ(events[1].name, "c_social_login");
    EXPECT_TRUE(events[1].parameters.empty());
    EXPECT_EQ(events[2].name, "c_other");
    platform::AnalyticsRecorder::Clear();
}

}  // namespace
