// The kit's start-up on the stand-ins and the loopback back end, on the simulated clock: the
// order of the eight steps, and starts that end although a service fails or never answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "kit/ads/AdMobTestFixture.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendAddress.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ZelvoConfigAsset.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "kit/startup/AppInitializer.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/startup/AppPreInitializerBehaviourBase.h"
#include "platform/Attribution.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "platform/SecureKeyStore.h"
#include "loopback/LoopbackBackend.h"

namespace {

using kit::AppInitializer;
using kit::SdkInitializationState;
using kit::ZelvoThirdPartyInitiator;

// Its class name and the text it throws both appear in the log line that the pre-initializer test
// expects.
class FailingPreInitializer : public kit::AppPreInitializerBehaviourBase {
public:
    engine::Task<> InitializeAsync() override {
        throw std::runtime_error("no save folder");
        // Never reached, but it makes the function a coroutine: the exception goes to the
        // coroutine's promise instead of straight out of the call.
        co_return;
    }
    static void Describe(engine::TypeBuilder<FailingPreInitializer>&) {}
};
ENGINE_REGISTER_COMPONENT(FailingPreInitializer);

// This is not the order of starting, in which Facebook comes before ZelvoApi. Lists of failed
// steps are gathered in this order, and the log line that names them is expected to match it.
const std::vector<std::string> kStepIds{"AdjustPart1", "Firebase",     "CmpAtt",   "AdjustPart2",
                                         "ZelvoApi",    "Facebook",     "RemoteConfig", "AdManager"};

// Each test sets how the simulated services answer, calls Start to run the whole sequence, then
// reads the step results, the log and the times noted on the way. The back end and the folder name
// belong to the fixture object, so they stay the same when one test runs SetUp and TearDown
// several times.
class AppInitializerTest : public test::AdMobTestFixture {
protected:
    loopback::LoopbackBackend server;
    // The process id and a random number keep test processes that run side by side out of each
    // other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("startup-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));

    // Besides the test framework, the loop over the failure cases calls this, so it has to set
    // again whatever a case may have changed, such as the back end's availability.
    void SetUp() override {
        AdMobTestFixture::SetUp();
        std::filesystem::create_directories(dir);
        engine::Application::setPersistentDataPath(dir);
        platform::SecureKeyStore::SetFolder(dir);
        kit::BackendAddress::PointAt(server.BaseUrl());
        kit::ZelvoApi::ResetForTests();
        server.SetAvailable(true);
        engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The phone as the acceptance start has it: attribution up at once, the consent SDK
        // answering "previous consent" after 300 ms, the first fetch succeeding after 500 ms.
        platform::Attribution::SetAnswer({platform::AnswerMode::AtOnce});
        platform::Attribution::SetAdid("adid-1");
        platform::ConsentInformation::SetAnswer({platform::AnswerMode::MainThreadLater, 0.3});
        platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
        platform::RemoteConfig::SetFetchOutcome(true, 0.5);
        config.gameId = "game-1";
        config.adjustAppToken = "app-token";
    }
    // The wait comes first, because the resets below would pull the services from under a start-up
    // still running on its own threads. The folder goes last, after the key store has been reset.
    void TearDown() override {
        // The facade's start-up holds the services it runs on until it has ended.
        EXPECT_TRUE(WaitForBackend());
        kit::ZelvoApi::ResetForTests();
        kit::ApiUtil::ResetForTests();
        // Names under .invalid are reserved and never resolve, so a late request cannot reach a
        // real host.
        kit::BackendAddress::PointAt("https://backend.invalid");
        platform::SecureKeyStore::ResetForTests();
        AdMobTestFixture::TearDown();
        std::filesystem::remove_all(dir);
    }

    // Creates the initializer as the first scene does and runs until its sequence has ended
    // (at most a minute); records when each step left Pending.
    AppInitializer* Start(bool withConfig = true, const std::function<void(AppInitializer&)>& edit = {}) {
        engine::GameObject* go = engine::GameObject::Create("AppInitializer");
        // The object stays inactive while its fields are filled in. The edit callback runs last,
        // so it can override the configuration and the settings before activation.
        go->SetActive(false);
        AppInitializer* init = go->AddComponent<AppInitializer>();
        if (withConfig) init->ConfigAsset = std::make_shared<kit::ZelvoConfigAsset>(config);
        init->AdSettings = settings;
        if (edit) edit(*init);
        go->SetActive(true);
        begun = engine::Time::realtimeSinceStartupAsDouble();
        // The condition is polled as the simulation advances, so each noted time is late by up to
        // one polling step; the tests allow 0.05 s. The count check keeps the first sighting of a
        // step. If the minute runs out, Start still returns, which is why tests assert that the
        // sequence has completed.
        Until([&] {
            for (const auto& id : kStepIds)
                if (auto r = ZelvoThirdPartyInitiator::GetSdkResult(id);
                    r && r->State != SdkInitializationState::Pending && !started.count(id))
                    started[id] = engine::Time::realtimeSinceStartupAsDouble() - begun;
            if (!adsAt && kit::ZelvoAdService::IsAdManagerInitialized()) adsAt = engine::Time::realtimeSinceStartupAsDouble() - begun;
            // There may be no sequence task yet on the first polls, so valid() has to be asked
            // before IsCompleted().
            return init->Sequence().valid() && init->Sequence().IsCompleted();
        }, 60);
        return init;
    }
    // The facade authenticates on real threads: frames until its start-up has ended.
    bool WaitForBackend() {
        // A start-up that was never begun has no valid task and counts as ended, so TearDown also
        // passes after a test that stopped before that step.
        return WaitFor([] { return !kit::ZelvoApi::StartUp().valid() || kit::ZelvoApi::StartUp().IsCompleted(); });
    }
    // The steps in the order the scheduler started them.
    std::vector<std::string> StartOrder() {
        // The order is read from the log because the started map is sorted by id and steps may
        // begin at the same moment. Lines containing " SDKs" speak of the steps as a group and are
        // left out.
        const std::string prefix = "ThirdPartyInitiator: Starting initialization of ";
        std::vector<std::string> out;
        for (const auto& e : logs().Entries())
            if (e.message.rfind(prefix, 0) == 0 && e.message.find(" SDKs") == std::string::npos)
                out.push_back(e.message.substr(prefix.size()));
        return out;
    }
    // The result is dereferenced unchecked: ask only for a step that already has a record. Before
    // the sequence reaches the steps, GetSdkResult gives null.
    static SdkInitializationState State(const std::string& id) { return ZelvoThirdPartyInitiator::GetSdkResult(id)->State; }
    bool Logged(const std::string& text) { return logs().Contains(text); }

    kit::ZelvoConfigAsset config;
    double begun = 0;
    // Seconds from activation until a step was first seen out of Pending. Reading a missing id
    // with [] inserts 0, so a step that never started looks like one that started at once.
    std::map<std::string, double> started;
    // Seconds from activation until the ads service was up; 0 means not seen yet.
    double adsAt = 0;
};

TEST_F(AppInitializerTest, StartsTheStepsInDependencyOrderAndEndsWithAllSucceeded) {
    AppInitializer* init = Start();
    ASSERT_TRUE(init->Sequence().IsCompleted());

    EXPECT_EQ(StartOrder(), (std::vector<std::string>{"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2", "Facebook", "ZelvoApi",
                                               "RemoteConfig", "AdManager"}));
    EXPECT_NEAR(started["AdjustPart1"], 0.1, 0.05) << "100 ms after the first frame";
    // The steps begin at about 0.1 s and consent answers 0.3 s later, which gives 0.4. In the same
    // way the fetch of 0.5 s puts RemoteConfig at 0.6.
    EXPECT_NEAR(started["AdjustPart2"], 0.4, 0.05) << "when consent has ended";
    EXPECT_NEAR(started["RemoteConfig"], 0.6, 0.05) << "when the first fetch has ended";
    EXPECT_NEAR(adsAt - started["AdManager"], 1.5, 0.05);
    for (const auto& id : kStepIds) EXPECT_EQ(State(id), SdkInitializationState::Completed) << id;

    EXPECT_TRUE(Logged("[ZelvoSdkCheck] Session: gameId=game-1 sdk=4.0.0 "));
    EXPECT_TRUE(Logged(" mediation=AdmobMediation adjustEnv=Production defines=- "));
    EXPECT_TRUE(Logged(" attBefore=n/a"));
    EXPECT_TRUE(Logged("All SDKs initialized successfully!"));
    ASSERT_TRUE(kit::ZelvoApi::StartUp().valid());
    // The sequence does not wait for authentication: the ZelvoApi step is already Completed above,
    // while IsInitialized is asked only after this wait.
    EXPECT_TRUE(WaitForBackend());
    EXPECT_TRUE(kit::ZelvoApi::IsInitialized()) << "authenticated in the background against the loopback back end";
}

TEST_F(AppInitializerTest, EveryStartEndsAndStartsAdsWhereItCan) {
    // The failed ids must be listed in the order of kStepIds, since they are compared as a vector
    // and joined into the expected log line.
    struct Case {
        const char* name;
        std::function<void()> phone;
        bool withConfig;
        std::vector<std::string> failed;
        bool adsStarted;  // else deferred until consent allows ads
    };
    // A failure spreads only to the steps listed with it. A fetch that never answers is charged to
    // Firebase, and RemoteConfig still completes. A back end that is down fails no step at all.
    const Case cases[] = {
        {"Firebase dependencies missing",
         [] { platform::FirebaseApp::SetDependencyStatus(platform::FirebaseApp::DependencyStatus::UnavailableMissing); }, true,
         {"Firebase"}, true},
        {"no configuration asset", [] {}, false, {"AdjustPart1", "AdjustPart2", "ZelvoApi"}, true},
        {"the attribution SDK's start throws", [] { platform::Attribution::SetInitFailure("bad token"); }, true,
         {"AdjustPart1", "AdjustPart2", "ZelvoApi"}, true},
        {"the consent SDK's start throws", [] { platform::ConsentInformation::SetFailure("consent SDK broken"); }, true,
         {"CmpAtt"}, false},
        {"the consent SDK never calls back (outside the EEA, so ads may be requested)",
         [] { platform::ConsentInformation::SetNeverAnswers(true); }, true, {"CmpAtt"}, true},
        {"the back end is down", [this] { server.SetAvailable(false); }, true, {}, true},
        {"the first fetch never answers", [] { platform::RemoteConfig::SetFetchScript(platform::RemoteConfig::FetchScript::Never); },
         true, {"Firebase"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first closes the previous round
        // and opens its own. The last round is closed by the framework's TearDown.
        TearDown();
        SetUp();
        // SetUp does not clear these. Left as they were, the times of the previous case would
        // stay, because Start notes only ids it has not seen.
        started.clear(), adsAt = 0;
        // This has to follow SetUp, which would overwrite the case's settings with the good
        // answers.
        c.phone();
        AppInitializer* init = Start(c.withConfig);
        ASSERT_TRUE(init->Sequence().IsCompleted()) << "the start must end";
        std::vector<std::string> failed;
        for (const auto& id : kStepIds)
            if (State(id) == SdkInitializationState::Failed) failed.push_back(id);
        EXPECT_EQ(failed, c.failed);
        std::string joined;
        for (const auto& id : c.failed) joined += (joined.empty() ? "" : ", ") + id;
        // For the second case the text ends in "AdjustPart1, AdjustPart2, ZelvoApi". Contains
        // would also accept a longer list; the vector comparison above rules that out.
        EXPECT_TRUE(Logged(c.failed.empty() ? "All SDKs initialized successfully!" : "Some SDKs failed: " + joined));
        EXPECT_EQ(kit::ZelvoAdService::IsAdManagerInitialized(), c.adsStarted);
        // The step completes even when ads are deferred, so its state alone does not tell whether
        // ads have started.
        EXPECT_EQ(State("AdManager"), SdkInitializationState::Completed);
        if (!c.withConfig) {
            EXPECT_TRUE(Logged("ZelvoConfigAsset is not assigned on AppInitializer. Falling back to default/legacy ZelvoConfig values."));
        }
        for (const auto& id : kStepIds) {
            if (std::find(c.failed.begin(), c.failed.end(), id) == c.failed.end()) {
                EXPECT_EQ(State(id), SdkInitializationState::Completed) << id << " waits on the failed step only softly";
            }
        }
    }
}

TEST_F(AppInitializerTest, TimeOutsReleaseTheStepsAfterAServiceThatNeverAnswers) {
    platform::ConsentInformation::SetNeverAnswers(true);
    Start();
    // CmpAtt leaves Pending when it starts, and Facebook can start only once CmpAtt has ended, so
    // the gap between them is the whole time-out.
    EXPECT_NEAR(started["Facebook"] - started["CmpAtt"], AppInitializer::ConsentStartTimeoutMs / 1000.0, 0.05);
    // The message is spelled out with 15000, so a change of ConsentStartTimeoutMs needs a change
    // here too.
    EXPECT_NE(ZelvoThirdPartyInitiator::GetSdkResult("CmpAtt")->ExceptionMessage().find("timed out after 15000ms : CmpAtt"),
              std::string::npos);
}

TEST_F(AppInitializerTest, AFailingPreInitializerStopsTheSequenceBeforeAnyStep) {
    Start(true, [](AppInitializer& init) {
        // The component sits on the initializer's own object, which is still inactive at this
        // point.
        init.preInitializers.push_back(engine::Ref<kit::AppPreInitializerBehaviourBase>(
            init.gameObject()->AddComponent<FailingPreInitializer>()));
    });
    EXPECT_TRUE(Logged("Failed to initialize SDKs: Pre-initializer 'FailingPreInitializer' failed at index 0: no save folder"));
    // Null means that the step has no record at all, not even a pending one.
    EXPECT_EQ(ZelvoThirdPartyInitiator::GetSdkResult("AdjustPart1"), nullptr);
}

TEST_F(AppInitializerTest, SessionLineWithoutAdSettings) {
    std::string line = AppInitializer::SessionLine(nullptr);
    EXPECT_NE(line.find(" mediation=- "), std::string::npos) << line;
    EXPECT_NE(line.find(" defines=- "), std::string::npos) << line;
    // The 14 characters are the length of the expected text, so this also proves that nothing
    // follows it on the line.
    EXPECT_EQ(line.substr(line.size() - 14), " attBefore=n/a");
}

}  // namespace
