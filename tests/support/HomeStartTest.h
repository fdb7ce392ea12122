#pragma once
// The game's start in a test that runs the service kit: "StartingScene" loaded as the phone opens
// the game, with the SDK stand-ins of the start answering at once, and on to the home screen.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/ServicesStartup.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/Attribution.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/InputScript.h"
#include "support/KitStartReset.h"
#include "support/KitStartTest.h"
#include "support/ServicesFixture.h"

namespace test {

class HomeStartTest : public KitStartTest {
protected:
    void SetUp() override {
        KitStartTest::SetUp();
        ForgetKitStart();  // what earlier tests of this run left of theirs
    }
    // The kit's state is forgotten only once the engine has ended the routines that use it.
    void TearDown() override {
        kit::BackendWorkers::JoinAll();
        KitStartTest::TearDown();
        ForgetKitStart();
    }

    // The game's services anew and "StartingScene" loaded; `before` sets what a test starts with
    // beyond that (other SDKs' answers, remote values) just before the load.
    void LoadStartingScene(const std::function<void()>& before = {}) {
        ResetGameServices();
        game::ServicesStartup::BeforeFirstScene();
        platform::Attribution::SetAnswer({platform::AnswerMode::AtOnce});
        platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
        platform::RemoteConfig::SetFetchOutcome(true, 0.2);
        if (before) before();
        ASSERT_TRUE(Load("StartingScene"));
        if (!kit::ThreadDispatcher::Instance()) kit::ThreadDispatcher::Init();
    }
    // Then on until the home screen is up and the start-up scene gone; a fresh install passes the
    // intro by its skip button, as a player would.
    void StartToHome(const std::function<void()>& before = {}) {
        LoadStartingScene(before);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(Until([&] {
            if (ActiveScene() == "Intro" && engine::GameObject::Find("Canvas/SkipButton"))
                Tap(engine::GameObject::Find("Canvas/SkipButton"));
            return ActiveScene() == "Home" && !engine::SceneManager::GetSceneByName("StartingScene").IsValid();
        }, 30)) << "at " << ActiveScene();
    }
};

}  // namespace test
