// The Firebase service against the scripted Firebase stand-ins, on the simulated clock.
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/KitServicesTest.h"
#include "kit/core/SDKInitConfig.h"
#include "kit/core/StartupAnnouncement.h"
#include "kit/remoteconfig/RemoteConfigData.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/AndroidSharedPreferences.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "platform/SdkAnswer.h"

namespace {

using kit::ZelvoFirebaseService;
using platform::AnswerMode;
using platform::RemoteConfig;
using Script = RemoteConfig::FetchScript;

class ZelvoFirebaseServiceTest : public test::KitServicesTest {
protected:
    void SetUp() override {
        KitServicesTest::SetUp();
        ZelvoFirebaseService::OnRemoteConfigReady.Add([this] { ++ready_; });
        ZelvoFirebaseService::OnRemoteConfigUpdated.Add([this] { ++updated_; });
        ZelvoFirebaseService::OnRemoteConfigFetchCompleted.Add([this](bool ok) { fetches_.push_back(ok); });
        ZelvoFirebaseService::OnInitializationFailed.Add([this](const std::string& text) { failures_.push_back(text); });
    }
    // Starts the service with every SDK answer at once.
    engine::Task<bool> StartAtOnce(Script fetch = Script::Success) {
        // With AtOnce answers the whole start runs inside InitializeAsync and the returned task is
        // already completed, so the answers and the script must be set first. A script set
        // afterwards reaches only a later fetch.
        platform::FirebaseApp::SetAnswer({AnswerMode::AtOnce});
        RemoteConfig::SetAnswer({AnswerMode::AtOnce});
        RemoteConfig::SetFetchScript(fetch);
        return ZelvoFirebaseService::InitializeAsync();
    }
    // The first successful fetch counts in ready_ and later ones in updated_, so two successes in
    // one run leave 1 in each.
    int ready_ = 0, updated_ = 0;
    // One entry per completed fetch, in order, false for a failed one. A fetch refused before the
    // app is up adds no entry.
    std::vector<bool> fetches_;
    std::vector<std::string> failures_;
};

// Plays two launches on one device, both with a failing fetch. The first has nothing cached, so
// the wait uses up its limit and answers false; the second finds the cached key and answers true
// without a frame passing.
TEST_F(ZelvoFirebaseServiceTest, FirstLaunchOfflineWaitsFiveSecondsThenTheCachedLaunchPassesAtOnce) {
    auto init = StartAtOnce(Script::Failure);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result()) << "true whatever the fetch gave";
    EXPECT_EQ(fetches_, std::vector<bool>{false});
    EXPECT_TRUE(logs().Contains("[RemoteConfigService] Fetch failed: unknown error", engine::LogType::Error));

    double start = engine::Time::realtimeSinceStartupAsDouble();
    auto wait = ZelvoFirebaseService::WaitForFirstRemoteConfigAsync(5000);
    // At 4.9 s the 5000 ms limit is not reached, so the wait must still be open. The elapsed time
    // checked below then has to be 5.0 s, give or take 0.05.
    Seconds(4.9);
    EXPECT_FALSE(wait.IsCompleted());
    Until([&] { return wait.IsCompleted(); }, 1);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - start, 5.0, 0.05);
    EXPECT_TRUE(logs().Contains("[FirebaseCore] Remote Config did not arrive within 5000ms. Continuing with default values."));
    // A failed fetch must leave the key unset; otherwise the next launch would take default values
    // for fetched ones and skip its wait.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ZelvoFirebaseService::RemoteConfigCachedKey));
    // The one handler left is the fixture's own from SetUp.
    EXPECT_EQ(ZelvoFirebaseService::OnRemoteConfigReady.Count(), 1u) << "the wait's handler is gone";

    // A later launch, still offline, after a fetch once succeeded on this device.
    engine::PlayerPrefs::SetInt(ZelvoFirebaseService::RemoteConfigCachedKey, 1);
    // Plays the restart of the app: the service forgets its run, while the key set in PlayerPrefs
    // stays, as it would on a device.
    ZelvoFirebaseService::ResetForTests();
    auto again = StartAtOnce(Script::Failure);
    auto cached = ZelvoFirebaseService::WaitForFirstRemoteConfigAsync(5000);
    ASSERT_TRUE(cached.IsCompleted());
    EXPECT_TRUE(cached.Result());
}

// The start-up fetch fails, which leaves the wait open for a second fetch to end one second later.
// The result comes a frame after Ready is raised, so code resumed by the wait does not run among
// the event's other handlers.
TEST_F(ZelvoFirebaseServiceTest, AFetchArrivingDuringTheWaitEndsItTrueAtTheNextFrame) {
    auto init = StartAtOnce(Script::Failure);
    auto wait = ZelvoFirebaseService::WaitForFirstRemoteConfigAsync(5000);
    Seconds(1);
    RemoteConfig::SetFetchScript(Script::Success);
    auto fetch = ZelvoFirebaseService::FetchRemoteConfigAsync();
    EXPECT_FALSE(wait.IsCompleted()) << "never inside the raising of Ready";
    Frames(1);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result());
    // The successful fetch writes the key that lets a later launch pass its wait at once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZelvoFirebaseService::RemoteConfigCachedKey), 1);
}

TEST_F(ZelvoFirebaseServiceTest, ASecondSuccessfulFetchRaisesUpdatedNotReadyAndEmptiesTheMemo) {
    // Published before the start, so that the first fetch brings it in.
    RemoteConfig::PublishValue("app_open_ad_enabled", true);
    auto init = StartAtOnce();
    EXPECT_EQ(ready_, 1);
    EXPECT_TRUE(ZelvoFirebaseService::IsRemoteConfigReady());
    EXPECT_TRUE(kit::RemoteConfigData::AppOpenAdEnabled().Value());
    // The memo remembers the kind as well as the key: the int64_t stored under "k" comes back to
    // an int64_t, while a string asking for the same key gets false and no conversion.
    ZelvoFirebaseService::SetCachedValue<int64_t>("k", 4);
    int64_t memo = 0;
    EXPECT_TRUE(ZelvoFirebaseService::TryGetCachedValue("k", memo));
    std::string wrongKind;
    EXPECT_FALSE(ZelvoFirebaseService::TryGetCachedValue("k", wrongKind));

    auto second = ZelvoFirebaseService::FetchRemoteConfigAsync();
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(ready_, 1);
    EXPECT_EQ(updated_, 1);
    EXPECT_EQ(fetches_, (std::vector<bool>{true, true}));
    // Emptied with each new set of values, so nothing worked out from the previous configuration
    // is served after the fetch.
    EXPECT_FALSE(ZelvoFirebaseService::TryGetCachedValue("k", memo));
}

TEST_F(ZelvoFirebaseServiceTest, OneBadGameDefaultIsSkippedAndTheRestAreRegisteredAndFetched) {
    auto& extra = ZelvoFirebaseService::AdditionalParameters();
    // One entry for each case: a plain value, an empty key, a null value and a key the kit already
    // has a default for. The second and third are logged as errors and skipped; the fourth is
    // logged as a warning and wins.
    extra = {{"good_int", int64_t{5}}, {"", true}, {"null_value", std::monostate{}}, {"app_open_ad_enabled", true}};
    auto init = StartAtOnce();
    EXPECT_TRUE(init.Result());
    EXPECT_EQ(RemoteConfig::GetLong("good_int"), 5);
    EXPECT_TRUE(RemoteConfig::GetBool("app_open_ad_enabled")) << "the game's value replaces the kit's default";
    EXPECT_TRUE(logs().Contains("overrides an SDK default value", engine::LogType::Warning));
    EXPECT_TRUE(logs().Contains("'null_value' has a null default value", engine::LogType::Error));
    EXPECT_TRUE(logs().Contains("has an empty key", engine::LogType::Error));
    // Shows that the null entry did not reach the SDK's defaults, which the log line alone would
    // not prove.
    EXPECT_EQ(RemoteConfig::GetValue("null_value").present, false);
    EXPECT_EQ(fetches_, std::vector<bool>{true});
    // The variable is a reference to the service's own list, so this reads the list as
    // registration left it. Parameters therefore have to be added before InitializeAsync.
    EXPECT_TRUE(extra.empty()) << "emptied once registered";
}

TEST_F(ZelvoFirebaseServiceTest, AnswersFromWorkerThreadsComeBackOnTheMainThread) {
    // Has to run before a worker answers, since the answers reach the main thread as posts to this
    // dispatcher.
    kit::ThreadDispatcher::Init();
    platform::FirebaseApp::SetAnswer({AnswerMode::WorkerThread, 0.1});
    RemoteConfig::SetFetchOutcome(true, 0.3);
    RemoteConfig::SetAnswer({AnswerMode::WorkerThread, 0});
    auto init = ZelvoFirebaseService::InitializeAsync();
    // Each frame waits for the answering threads it started, so the next frame drains their posts.
    for (int frame = 0; frame < 300 && !init.IsCompleted(); ++frame) {
        Frames(1);
        // Without the join the simulated frames could outrun the real threads, and all 300 could
        // pass before an answer was posted.
        platform::SdkAnswer::JoinWorkers();
    }
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    EXPECT_EQ(ready_, 1);
    auto calls = RemoteConfig::Calls();
    // Defaults, fetch and activation must each be asked for once and in this order, as fetched
    // values take no effect until activated. The first call is compared by its beginning only,
    // because its arguments follow the bracket.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].rfind("SetDefaultsAsync(", 0), 0u);
    EXPECT_EQ(calls[1], "FetchAsync");
    EXPECT_EQ(calls[2], "ActivateAsync");
}

// Three early or repeated calls get different answers. A fetch before the start gives false and
// announces no completion, a second initialization during the first gives false, and one after it
// has succeeded gives true, since the service is up.
TEST_F(ZelvoFirebaseServiceTest, SecondInitializationAndEarlyFetchAreRefused) {
    // The late answer keeps the first initialization open while the second is tried. With AtOnce
    // the first would finish inside its own call, and the "in progress" answer could not be
    // reached.
    platform::FirebaseApp::SetAnswer({AnswerMode::MainThreadLater, 0.2});
    auto fetch = ZelvoFirebaseService::FetchRemoteConfigAsync();
    EXPECT_FALSE(fetch.Result());
    EXPECT_TRUE(fetches_.empty());
    auto first = ZelvoFirebaseService::InitializeAsync();
    auto during = ZelvoFirebaseService::InitializeAsync();
    EXPECT_FALSE(during.Result());
    EXPECT_TRUE(logs().Contains("[FirebaseCore] Initialization already in progress", engine::LogType::Warning));
    Until([&] { return first.IsCompleted(); }, 5);
    auto after = ZelvoFirebaseService::InitializeAsync();
    EXPECT_TRUE(after.Result());
    EXPECT_TRUE(logs().Contains("[FirebaseCore] Already initialized", engine::LogType::Warning));
}

TEST_F(ZelvoFirebaseServiceTest, UnavailableDependenciesFailTheStepAndItsSoftDependantGoesOn) {
    platform::FirebaseApp::SetDependencyStatus(platform::FirebaseApp::DependencyStatus::UnavailableMissing);
    using kit::SDKInitConfig;
    auto firebase = std::make_shared<SDKInitConfig>(
        "Firebase",
        [] {
            // Listening first, so that an answer at once is heard too.
            auto announced =
                kit::StartupAnnouncement::Await(ZelvoFirebaseService::OnInitialized, ZelvoFirebaseService::OnInitializationFailed);
            (void)ZelvoFirebaseService::InitializeAsync();
            // The step waits on the announcement and not on the bool from InitializeAsync, so the
            // text raised with OnInitializationFailed becomes the step's exception message, as
            // checked below.
            return announced;
        },
        100);
    // "Firebase" stands in the last list, the soft dependencies: this step waits for it to finish,
    // yet still runs when it has failed.
    auto remote = std::make_shared<SDKInitConfig>(
        "RemoteConfig", [] { return ZelvoFirebaseService::WaitForFirstRemoteConfigAsync(5000); }, 90,
        std::vector<std::string>{}, std::vector<std::string>{"Firebase"});
    auto run = kit::ZelvoThirdPartyInitiator::Init({firebase, remote});
    Seconds(0.5);
    EXPECT_EQ(kit::ZelvoThirdPartyInitiator::GetSdkResult("Firebase")->State, kit::SdkInitializationState::Failed);
    EXPECT_EQ(kit::ZelvoThirdPartyInitiator::GetSdkResult("Firebase")->ExceptionMessage(),
              "Could not resolve Firebase dependencies: UnavailableMissing");
    EXPECT_EQ(failures_.size(), 1u);
    // The remote step still waits its full 5000 ms after the Firebase step has failed, so the run
    // needs a little over 5 s more.
    Seconds(5.1);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(kit::ZelvoThirdPartyInitiator::GetSdkResult("RemoteConfig")->State, kit::SdkInitializationState::Failed)
        << "its function answered false after the wait";
    EXPECT_TRUE(fetches_.empty()) << "no fetch without the app";

    ZelvoFirebaseService::LogEvent("c_lost");
    EXPECT_TRUE(logs().Contains("Cannot log event 'c_lost' - Firebase not initialized", engine::LogType::Warning));
    EXPECT_EQ(platform::AnalyticsRecorder::Count("c_lost"), 0);
}

TEST_F(ZelvoFirebaseServiceTest, AnalyticsSendsLooseParametersInTheSdksKinds) {
    // Logged before the start and dropped: the service keeps no queue that initialization could
    // send later.
    ZelvoFirebaseService::LogEvent("c_early");
    auto init = StartAtOnce();
    // One parameter of each kind. Booleans arrive as the integers 1 and 0 and a null as the text
    // "null", while integers, doubles and strings keep their kind.
    ZelvoFirebaseService::LogEvent("c_test", std::vector<kit::EventParameter>{{"on", true}, {"off", false}, {"none", std::monostate{}},
                                                                          {"n", int64_t{3}}, {"x", 1.5}, {"s", std::string("t")}});
    ZelvoFirebaseService::LogEvent("", std::vector<kit::EventParameter>{});
    ZelvoFirebaseService::LogEvent(kit::FirebaseEventKeys::c_ad_rewarded_total, {});
    EXPECT_EQ(platform::AnalyticsRecorder::Count("c_early"), 0) << "not sent later";
    const platform::AnalyticsEvent* e = platform::AnalyticsRecorder::Last("c_test");
    // An ASSERT, because the pointer is dereferenced right after and is null when no such event
    // was recorded.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Long("on"), 1);
    EXPECT_EQ(e->Long("off"), 0);
    EXPECT_EQ(e->Text("none"), "null");
    EXPECT_EQ(e->Long("n"), 3);
    EXPECT_EQ(e->Double("x"), 1.5);
    EXPECT_EQ(e->Text("s"), "t");
    EXPECT_EQ(platform::AnalyticsRecorder::Count("c_ad_rewarded_total"), 1);
    EXPECT_TRUE(logs().Contains("[AnalyticsService] Event name cannot be null or empty", engine::LogType::Error));
    // Four events were logged and two arrive: c_early came before the start and the empty name was
    // refused.
    EXPECT_EQ(platform::AnalyticsRecorder::Events().size(), 2u);
}

TEST_F(ZelvoFirebaseServiceTest, ConsentAnswersReachAnalyticsAndDoNotSellDeniesTheAdSignals) {
    using Prefs = platform::AndroidSharedPreferences;
    Prefs::PutInt("IABTCF_gdprApplies", 1);
    Prefs::PutString("IABTCF_PurposeConsents", "1111111111");
    // The string holds one character per vendor, counted from 1, so 754 zeros followed by a one
    // consent to vendor 755 alone.
    Prefs::PutString("IABTCF_VendorConsents", std::string(754, '0') + "1");
    bool doNotSell = false;
    // The getter reads the local variable by reference, so its answer changes with the variable,
    // but analytics hears of it only when ReapplyConsent asks again.
    ZelvoFirebaseService::DoNotSellGetter = [&] { return doNotSell; };
    auto init = StartAtOnce();
    EXPECT_TRUE(platform::Analytics::Calls().empty()) << "nothing before the answers are known";
    // The service is already listening, so publishing the device's answers is enough to send them
    // to analytics.
    kit::ZelvoConsentState::PublishFromDevice();
    using T = platform::Analytics::ConsentType;
    EXPECT_TRUE(platform::Analytics::ConsentGranted(T::AdUserData));
    EXPECT_TRUE(platform::Analytics::ConsentGranted(T::AdPersonalization));
    EXPECT_TRUE(platform::Analytics::AnalyticsCollectionEnabled());
    doNotSell = true;
    ZelvoFirebaseService::ReapplyConsent();
    EXPECT_TRUE(platform::Analytics::ConsentGranted(T::AnalyticsStorage));
    EXPECT_TRUE(platform::Analytics::ConsentGranted(T::AdStorage));
    EXPECT_FALSE(platform::Analytics::ConsentGranted(T::AdUserData));
    EXPECT_FALSE(platform::Analytics::ConsentGranted(T::AdPersonalization));
    // Each application sends the consent and then the collection switch, and nothing else. In
    // SetConsent the first two flags are the storage kinds and the last two the ad signals, so
    // do-not-sell turns 1,1,1,1 into 1,1,0,0 and leaves collection on.
    EXPECT_EQ(platform::Analytics::Calls(),
              (std::vector<std::string>{"SetConsent(1,1,1,1)", "SetAnalyticsCollectionEnabled(1)", "SetConsent(1,1,0,0)",
                                        "SetAnalyticsCollectionEnabled(1)"}));
}

TEST_F(ZelvoFirebaseServiceTest, ThrottledOrPendingFetchesAnswerFalseAndKeepTheValuesInForce) {
    RemoteConfig::PublishValue("app_open_ad_enabled", true);
    auto init = StartAtOnce();
    // Published after the first fetch, so only another success could bring it into force. The
    // value read at the end is still true, which shows that none of the four fetches below
    // replaced it.
    RemoteConfig::PublishValue("app_open_ad_enabled", false);
    for (Script s : {Script::Throttled, Script::Pending, Script::Throw, Script::FailureWithoutReason}) {
        RemoteConfig::SetFetchScript(s);
        EXPECT_FALSE(ZelvoFirebaseService::FetchRemoteConfigAsync().Result());
    }
    EXPECT_TRUE(kit::RemoteConfigData::AppOpenAdEnabled().Value());
    EXPECT_TRUE(logs().Contains("[RemoteConfigService] Throttled until", engine::LogType::Error));
    EXPECT_TRUE(logs().Contains("[RemoteConfigService] Fetch still pending", engine::LogType::Warning));
    EXPECT_TRUE(logs().Contains("[RemoteConfigService] Fetch exception: fetch broke inside the SDK", engine::LogType::Error));
    // One success from the start, then four failures: completion is announced even when the fetch
    // was throttled, was still pending or threw.
    EXPECT_EQ(fetches_, (std::vector<bool>{true, false, false, false, false}));
}

}  // namespace
