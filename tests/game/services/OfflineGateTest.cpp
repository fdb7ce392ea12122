// The offline gate in the game: made after the first scene, bound once remote configuration
// has answered, it covers the game past the configured level while the device is offline.
#include <string>

#include "app/StudioRemoteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/util/PauseRequests.h"
#include "game/services/MyInternetCheckManager.h"
#include "game/services/PopupRewarded.h"
#include "kit/internetcheck/InternetConnectionMonitor.h"
#include "kit/internetcheck/InternetGate.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"
#include "support/KitStartTest.h"

namespace {

using engine::NetworkReachability;

class OfflineGateTest : public test::KitStartTest {
protected:
    void TearDown() override {
        engine::Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        game::PopupRewarded::ResetForTests();
        game::PauseRequests::ResetForTests();
        engine::Time::setTimeScale(1);
        test::KitStartTest::TearDown();
    }
    // The road to Home as the program takes it, with the gate's remote value and a player who
    // has reached `level`.
    // With `studio`, the value the program publishes for a played game, fetched as the game
    // fetches it.
    void StartAt(int level, bool studio = false) {
        if (studio) app::PublishStudioRemoteConfig(backend->server.BaseUrl());
        else SetRemote("internet_check_config_json", std::string(R"({"enabled":true,"offlineLevelLimit":10})"));
        CompleteFirstFetch();
        test::AdStandIns::Start();
        // Consent given on an earlier launch: a region lookup slowed by a loaded machine would
        // otherwise ask for it at Home, and its canvas stops the game too.
        engine::PlayerPrefs::SetInt("Gdpr_Control", 1);
        game::DataManager::playerData().SetLastReachedLevel(level);
        ASSERT_TRUE(Load("StartingScene"));
        game::MyInternetCheckManager::Bootstrap();  // as the program does once the first scene has loaded
        ASSERT_TRUE(Until([&] { return ActiveScene() == "Home"; }, 20));
        Frames(2);
    }
    static bool PopupShown() { return game::MyInternetCheckManager::IsBlocking(); }
    static engine::GameObject* Retry() {
        return engine::GameObject::Find("MyInternetCheckManager/InternetCheckPopup(Clone)/Root/Window/RetryButton");
    }
};

// Lost past the limit: the popup comes at the next check and stops time; the back key does
// nothing; a retry still offline spins at least 0.6 s; back online, a retry hides it and gives
// back the time scale that was in force.
TEST_F(OfflineGateTest, PastTheLimitALostConnectionBlocksUntilARetryFindsItBack) {
    StartAt(11);
    ASSERT_TRUE(kit::internetcheck::InternetGate::IsArmed());
    EXPECT_EQ(engine::GameObject::Find("MyInternetCheckManager/InternetCheckPopup(Clone)/Root/Window/ButtonLabel") , nullptr)
        << "hidden until needed";
    engine::Time::setTimeScale(0.75f);
    engine::Application::setInternetReachability(NetworkReachability::NotReachable);
    ASSERT_TRUE(Until(PopupShown, 3.2));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    test::Back();
    Frames(1);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(engine::GameObject::Find("Canvas/ExitPopup"), nullptr) << "the back key waits while it blocks";

    test::Tap(Retry());
    auto spinner = [] { return engine::GameObject::Find("MyInternetCheckManager/InternetCheckPopup(Clone)/Root/Window/RetryButton/Spinner"); };
    EXPECT_NE(spinner(), nullptr);
    Seconds(0.5);
    EXPECT_NE(spinner(), nullptr) << "busy for at least 0.6 s";
    Seconds(0.2);
    EXPECT_EQ(spinner(), nullptr);
    EXPECT_TRUE(PopupShown());

    engine::Application::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    test::Tap(Retry());
    EXPECT_FALSE(PopupShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
    ExpectCleanLog();
}

// As a played game has it: past level 10 a back end that cannot be reached is being offline,
// whatever the device says of its network; a retry while it is still down keeps the gate, and
// once it answers again a retry lets the player on. Up to level 10 the gate never arms.
TEST_F(OfflineGateTest, TheStudioValueBlocksWhileTheBackEndIsDownAndLetsThePlayerOnOnceItIsBack) {
    StartAt(12, true);
    ASSERT_TRUE(kit::internetcheck::InternetGate::IsArmed());
    Seconds(8);
    EXPECT_FALSE(PopupShown()) << "the back end answers";
    // Each check asks the back end over real HTTP, which simulated frames would outrun: the
    // game's time is let run only while no request is in flight.
    backend->server.SetAvailable(false);
    const double downAt = engine::Time::unscaledTimeAsDouble();
    ASSERT_TRUE(WaitFor(PopupShown));
    EXPECT_LE(engine::Time::unscaledTimeAsDouble() - downAt, 15) << "at most a check interval after the next request is due";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Seconds(1);
    test::Tap(Retry());
    ASSERT_TRUE(WaitFor([] { return !kit::internetcheck::InternetConnectionMonitor::IsProbeInFlight(); }));
    Seconds(1);
    EXPECT_TRUE(PopupShown());
    backend->server.SetAvailable(true);
    test::Tap(Retry());
    ASSERT_TRUE(WaitFor([] { return !PopupShown(); }));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(OfflineGateTest, TheStudioValueLeavesAPlayerAtTheLimitAlone) {
    StartAt(10, true);
    backend->server.SetAvailable(false);
    Seconds(12);
    EXPECT_FALSE(kit::internetcheck::InternetGate::IsArmed());
    EXPECT_FALSE(PopupShown());
}

TEST_F(OfflineGateTest, AtTheLimitTheGateNeverArms) {
    StartAt(10);
    engine::Application::setInternetReachability(NetworkReachability::NotReachable);
    Seconds(7);
    EXPECT_FALSE(kit::internetcheck::InternetGate::IsArmed());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The blocking popup and the coin popup overlap: whichever closes first leaves the game stopped,
// and the scale in force before both comes back once, when the second closes.
TEST_F(OfflineGateTest, TheBlockingPopupAndTheCoinPopupGiveTheTimeScaleBackOnce) {
    StartAt(11);
    for (bool gateFirst : {true, false}) {
        SCOPED_TRACE(gateFirst ? "the blocking popup closes first" : "the coin popup closes first");
        engine::Time::setTimeScale(0.75f);
        game::PopupRewarded::Open();
        engine::Application::setInternetReachability(NetworkReachability::NotReachable);
        ASSERT_TRUE(Until(PopupShown, 3.2));
        EXPECT_EQ(engine::Time::timeScale(), 0);
        auto reconnect = [&] {
            engine::Application::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
            test::Tap(Retry());
            EXPECT_FALSE(PopupShown());
        };
        if (gateFirst) reconnect();
        else game::PopupRewarded::Close();
        EXPECT_EQ(engine::Time::timeScale(), 0) << "one popup is still open";
        if (gateFirst) game::PopupRewarded::Close();
        else reconnect();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
    }
}

}  // namespace
