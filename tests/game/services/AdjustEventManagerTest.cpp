// The game's attribution component from a real start: a level won in play reaches the back end's
// level-progress service as the record of the level just completed.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/flow/loader/StartingScene.h"
#include "game/levels/Level2/Level2.h"
#include "game/services/AdjustEventManager.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/Attribution.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/KitBackend.h"
#include "support/LevelPlay.h"

namespace {

using game::DataManager;

class AdjustEventManagerTest : public test::LevelPlayTest {
protected:
    std::unique_ptr<test::KitBackend> backend;
    void SetUp() override {
        LevelPlayTest::SetUp();
        backend = std::make_unique<test::KitBackend>();
    }
    void TearDown() override {
        LevelPlayTest::TearDown();
        backend.reset();
    }
    // A returning player's start, until Home with the account made.
    void StartToHome(int reached) {
        test::ResetGameServices();
        game::ServicesStartup::BeforeFirstScene();
        platform::Attribution::SetAnswer({platform::AnswerMode::AtOnce});
        platform::Attribution::SetAdid("adid-1");  // the device id the account is registered with
        platform::ConsentInformation::SetAnswer({platform::AnswerMode::AtOnce});
        platform::FirebaseApp::SetAnswer({platform::AnswerMode::AtOnce});
        platform::RemoteConfig::SetFetchOutcome(true, 0.1);
        DataManager::playerData().SetLastReachedLevel(reached);
        ASSERT_TRUE(Load("StartingScene"));
        kit::ThreadDispatcher::Init();  // as the program makes it once the first scene has loaded
        ASSERT_TRUE(Until([&] { return ActiveScene() == "Home"; }, 20));
        // The account is made over real HTTP, which simulated frames outrun.
        ASSERT_TRUE(WaitFor([] {
            return kit::ZelvoApi::IsServicesCreated() && kit::ZelvoApi::AuthenticationService().IsAuthenticated();
        }));
    }
    std::vector<int> RecordedLevels() {
        std::vector<int> levels;
        for (const auto& [account, body] : backend->server.Posted("/v2/progress"))
            levels.push_back(nlohmann::json::parse(body).at("level").get<int>());
        return levels;
    }
};

TEST_F(AdjustEventManagerTest, AWonLevelReachesTheLevelProgressServiceOnce) {
    StartToHome(2);
    ASSERT_NE(game::AdjustEventManager::instance(), nullptr) << "the component comes with StartingScene";
    // A second component leaves the first in charge.
    engine::GameObject::Create("Second")->AddComponent<game::AdjustEventManager>();
    Frames(1);

    Open<game::Level2>("Level2");
    Skip();
    ASSERT_TRUE(WinScreenWithin(25));  // the played solution, after the offer held the level still
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 3);
    ASSERT_TRUE(WaitFor([&] { return !RecordedLevels().empty(); }));
    kit::BackendWorkers::JoinAll();
    Frames(2);
    EXPECT_EQ(RecordedLevels(), (std::vector<int>{2})) << "the level just completed, once";

    DataManager::playerData().SetLastReachedLevel(1);  // nothing completed below the first level
    kit::BackendWorkers::JoinAll();
    Frames(2);
    EXPECT_EQ(RecordedLevels().size(), 1u);
}

}  // namespace
