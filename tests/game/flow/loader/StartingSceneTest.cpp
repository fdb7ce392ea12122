// The start of the game: the loader's choice of the first scene, its bar and its hand-over,
// and the intro's way to the home screen.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/loader/Intro.h"
#include "game/flow/loader/StartingScene.h"
#include "game/services/ProgressSyncService.h"
#include "support/AdStandIns.h"
#include "kit/ads/AdAnalyticsService.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "platform/Attribution.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/GameTest.h"
#include "support/InputScript.h"
#include "support/HomeStartTest.h"
#include "support/TutorialQuestion.h"

namespace {

using game::StartingScene;

// On the start to Home fixture for its reset of the kit's start-up between tests.
class StartingSceneTest : public test::HomeStartTest {
protected:
    void ServicesReady() {
        CompleteFirstFetch();
        test::AdStandIns::Start();
        Frames(1);
    }
    engine::Ref<StartingScene> StartLoader() {
        EXPECT_TRUE(Load("StartingScene"));
        return Get<StartingScene>("Loader");
    }
    // Runs until `scene` is active; answers the active scenes seen, in order.
    std::vector<std::string> RunUntilActive(const std::string& scene, double maxSeconds = 30) {
        std::vector<std::string> seen{ActiveScene()};
        Until([&] {
            if (seen.back() != ActiveScene()) seen.push_back(ActiveScene());
            return ActiveScene() == scene;
        }, maxSeconds);
        return seen;
    }
    static double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }
};

TEST_F(StartingSceneTest, FreshInstallGoesThroughLoaderAndIntroToHomeAtTheFirstLevel) {
    ServicesReady();
    engine::Ref<StartingScene> loader = StartLoader();
    // The bar is sampled every frame until the final fill, the one step allowed to be quick.
    float last = 0, fastest = 0;
    auto sample = [&] {
        if (!loader || loader->finalFillStartedAt() >= 0) return;
        float now = loader->displayedProgress();
        fastest = std::max(fastest, (now - last) / engine::Time::unscaledDeltaTime());
        last = now;
    };
    double loadStart = -1, fillStart = -1;
    std::vector<std::string> seen{ActiveScene()};
    ASSERT_TRUE(Until([&] {
        sample();
        if (loader) loadStart = loader->loadStartedAt(), fillStart = loader->finalFillStartedAt();
        if (seen.back() != ActiveScene()) seen.push_back(ActiveScene());
        return ActiveScene() == "Intro" && !engine::SceneManager::GetSceneByName("StartingScene").IsValid();
    }, 20));
    EXPECT_LE(fastest, StartingScene::PROGRESS_SMOOTH_SPEED + 1e-3f);
    EXPECT_GE(fillStart - loadStart, StartingScene::MIN_WAIT_TIME - 1e-6);
    EXPECT_TRUE(game::DataManager::playerData().flags.Contains("new_level_popup_showed"));

    auto* intro = Get<game::Intro>("Intro");
    ASSERT_TRUE(Until([&] { return intro->isFinished(); }, 30));
    test::Tap(Find("Canvas/ContinueButton"));
    for (auto& s : RunUntilActive("Home", 5)) seen.push_back(s);
    std::erase_if(seen, [&, prev = std::string()](const std::string& s) mutable {
        bool same = s == prev;
        prev = s;
        return same;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"StartingScene", "Intro", "Home"}));
    // The intro marks the first level as reached: the level-order position 1, which is the
    // first level, so the home screen's play control opens it.
    EXPECT_EQ(game::DataManager::playerData().LastReachedLevel(), 1);
    ExpectCleanLog();
    // The first visit asks the tutorial question in front of it.
    ASSERT_TRUE(Until(test::TutorialQuestionOpen, 5));
    test::Tap(Find("Canvas/TutorialConsent/Window/NoButton"));
    ASSERT_TRUE(Until(test::TutorialQuestionClosed, 1));
    test::Tap(Find("Canvas/TapToStart"));
    EXPECT_TRUE(Until([&] { return ActiveScene() == "Level1"; }, 2));
}

// The program's start: the services fresh, started only by the kit's start-up component.
TEST_F(StartingSceneTest, KitStartsItsStepsInOrderAndTheLoaderReachesHome) {
    test::ResetGameServices();
    game::ServicesStartup::BeforeFirstScene();
    platform::Attribution::SetAnswer({platform::AnswerMode::AtOnce});
    platform::Attribution::SetAdid("adid-1");
    platform::ConsentInformation::SetAnswer({platform::AnswerMode::MainThreadLater, 0.3});
    platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
    platform::RemoteConfig::SetFetchOutcome(true, 0.5);
    game::DataManager::playerData().SetLastReachedLevel(2);
    StartLoader();
    kit::ThreadDispatcher::Init();  // as the program makes it once the first scene has loaded
    double remoteConfigAt = -1, adsAt = -1;
    ASSERT_TRUE(Until([&] {
        auto rc = kit::ZelvoThirdPartyInitiator::GetSdkResult("RemoteConfig");
        if (remoteConfigAt < 0 && rc && rc->State != kit::SdkInitializationState::Pending) remoteConfigAt = Now();
        if (adsAt < 0 && kit::ZelvoAdService::IsAdManagerInitialized()) adsAt = Now();
        return ActiveScene() == "Home" && !engine::SceneManager::GetSceneByName("StartingScene").IsValid();
    }, 20));
    Until([&] { return logs().Contains("All SDKs initialized successfully!"); }, 5);

    const std::string prefix = "ThirdPartyInitiator: Starting initialization of ";
    std::vector<std::string> order;
    for (const auto& e : logs().Entries())
        if (e.message.rfind(prefix, 0) == 0 && e.message.find(" SDKs") == std::string::npos)
            order.push_back(e.message.substr(prefix.size()));
    EXPECT_EQ(order, (std::vector<std::string>{"AdjustPart1", "Firebase", "CmpAtt", "AdjustPart2", "Facebook", "ZelvoApi",
                                               "RemoteConfig", "AdManager"}));
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Session: gameId=puzzle sdk=4.0.0 "));
    EXPECT_NEAR(adsAt - remoteConfigAt, 1.5, 0.1);
    EXPECT_TRUE(logs().Contains("All SDKs initialized successfully!"));
    EXPECT_TRUE(WaitFor([] { return kit::AdAnalyticsService::Instance().IsInitialized(); }))
        << "the ads' start readies the ad-event analytics over the back-end facade";
    ExpectCleanLog();
}

TEST_F(StartingSceneTest, ReturningPlayerGoesStraightHome) {
    ServicesReady();
    game::DataManager::playerData().SetLastReachedLevel(3);
    engine::Ref<StartingScene> loader = StartLoader();
    EXPECT_EQ(RunUntilActive("Home", 10), (std::vector<std::string>{"StartingScene", "Home"}));
    // The loader leaves the new-levels notice to the home screen, which shows it this once.
    Frames(1);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/NewLevels"));
    EXPECT_EQ(game::DataManager::playerData().LastReachedLevel(), 3);
}

TEST_F(StartingSceneTest, ServicesNeverReadyFillTheirShareOverFiveSeconds) {
    game::DataManager::playerData().SetLastReachedLevel(1);
    engine::Ref<StartingScene> loader = StartLoader();
    ASSERT_TRUE(Until([&] { return loader->loadStartedAt() >= 0; }, 5));
    double loadStart = loader->loadStartedAt();
    Until([&] { return Now() - loadStart >= 2.5; }, 5);
    // Half of the five seconds: half of the services' share, the scene's share all in.
    float expected = 0.35f * static_cast<float>((Now() - loadStart) / 5) + 0.55f;
    EXPECT_NEAR(loader->displayedProgress(), expected, 0.02f);
    ASSERT_TRUE(Until([&] { return loader->finalFillStartedAt() >= 0; }, 10));
    EXPECT_GE(loader->finalFillStartedAt() - loadStart, StartingScene::SDK_WAIT_TIMEOUT - 1e-3);
    EXPECT_EQ(RunUntilActive("Home", 5).back(), "Home");
}

TEST_F(StartingSceneTest, PendingCloudCheckHoldsTheLoadForThreeSeconds) {
    ServicesReady();
    game::DataManager::playerData().SetLastReachedLevel(1);
    game::ProgressSyncService::SetStartupCheckPending(true);
    double started = Now();
    engine::Ref<StartingScene> loader = StartLoader();
    ASSERT_TRUE(Until([&] { return loader->loadStartedAt() >= 0; }, 10));
    // Cover 0.5 s, its fade 0.5 s, a frame and 0.1 s, then the three seconds of the check.
    double waited = loader->loadStartedAt() - started;
    EXPECT_GE(waited, 4.1);
    EXPECT_LT(waited, 4.25);
    EXPECT_TRUE(game::ProgressSyncService::startupSceneLoading());
}

TEST_F(StartingSceneTest, StoppedLoaderFreezesTheSplash) {
    ServicesReady();
    engine::Ref<StartingScene> loader = StartLoader();
    Seconds(0.7);  // the cover is fading
    loader->StopLoadingGameScene();
    auto* cover = Get<engine::Image>("Canvas/Cover");
    float alpha = cover->color().a;
    Seconds(8);
    EXPECT_FLOAT_EQ(cover->color().a, alpha);
    EXPECT_LT(loader->loadStartedAt(), 0);
    EXPECT_EQ(ActiveScene(), "StartingScene");
}

TEST_F(StartingSceneTest, UnloadableFirstSceneFallsBackToHome) {
    ServicesReady();
    engine::SceneManager::RegisterSceneText("Intro", R"({ "objects": [ { "name": "x", "components": [ { "type": "NoSuchType" } ] } ] })");
    StartLoader();
    EXPECT_EQ(RunUntilActive("Home", 10).back(), "Home");
    EXPECT_TRUE(logs().Contains("The first scene \"Intro\" could not be loaded", engine::LogType::Error));
}

// Skipping the intro at once and waiting for its continue button end the same way.
class IntroTest : public test::GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IntroTest, LeadsHomeWithTheFirstLevelReached) {
    bool skip = GetParam();
    ASSERT_TRUE(Load("Intro"));
    auto* intro = Get<game::Intro>("Intro");
    if (skip) {
        test::Tap(Find("Canvas/SkipButton"));
    } else {
        ASSERT_TRUE(Until([&] { return intro->isFinished(); }, 30));
        EXPECT_FALSE(engine::GameObject::Find("Canvas/SkipButton"));
        test::Tap(Find("Canvas/ContinueButton"));
    }
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(game::DataManager::playerData().LastReachedLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(SkipOrWait, IntroTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "Skip" : "Wait"); });

TEST_F(StartingSceneTest, IntroCaptionsTypeOutFromTheTextTable) {
    ASSERT_TRUE(Load("Intro"));
    auto* intro = Get<game::Intro>("Intro");
    game::ButtonExtended* button = intro->button.get();
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    ASSERT_TRUE(Until([&] { return intro->isFinished(); }, 30));
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(Get<engine::Text>("Canvas/Panel3/Caption")->text(), game::Strings::Get("intro_3"));
    EXPECT_FLOAT_EQ(Get<engine::Image>("Canvas/Panel1")->color().a, 1);
}

}  // namespace
