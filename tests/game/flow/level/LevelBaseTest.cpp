#include <string>
#include <vector>

#include "LevelEndTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HelpButton.h"
#include "game/flow/level/CorrectAndWrongIcon.h"
#include "game/levels/Level1/Level1.h"
#include "game/pc/PcPlatform.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"

using namespace game;

namespace {

// A level scene with a help button beside the level, and the screens the end leads to.
class LevelBaseTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterEmptyScenes({"NextLevelWin", "NextLevelLose", "WatchingAdScene", "Home"});
        engine::SceneManager::sceneLoaded().AddListener(
            [this](engine::Scene s, engine::LoadSceneMode) { opened.push_back(s.name()); });
    }
    void LoadLevel(const std::string& name = "Level7") {
        const std::string help = R"(, { "name": "Help", "components": [
            { "type": "Image" }, { "type": "Button" }, { "type": "HelpButton", "button": "Help" } ] })";
        ASSERT_TRUE(LoadText(name, test::LevelScene("ScriptedLevel", help)));
        level = Get<test::ScriptedLevel>("Canvas/Level");
        opened.clear();
    }
    // The end icons placed under the level object.
    std::vector<CorrectAndWrongIcon*> Icons() {
        return level->GetComponentsInChildren<CorrectAndWrongIcon>(true);
    }
    // Icons placed from now on wait `seconds` before they open the end screen.
    static CorrectAndWrongIcon* IconTemplate(const char* name = "CorrectIcon") {
        return engine::Prefabs::Template(name)->GetComponent<CorrectAndWrongIcon>();
    }
    bool HelpInteractable() { return engine::GameObject::Find("Help")->GetComponent<engine::Button>()->interactable; }

    test::ScriptedLevel* level = nullptr;
    std::vector<std::string> opened;
};

TEST_F(LevelBaseTest, DelayedWinPlacesOneIconThenTheHeldWinScreenOpensAfterTheIconsWait) {
    LoadLevel();
    level->Win(2, nullptr);
    EXPECT_TRUE(level->IsEnding());
    Seconds(1.9);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(HelpInteractable());
    Seconds(0.15);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_TRUE(Icons()[0]->isCorrectIcon);
    EXPECT_FALSE(HelpInteractable());
    // The icon holds the loaded win screen for its 1.5 s of game time.
    Seconds(1.4);
    EXPECT_EQ(ActiveScene(), "Level7");
    Seconds(0.2);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    EXPECT_EQ(opened, std::vector<std::string>{"NextLevelWin"});
    EXPECT_EQ(SceneTransitionManager::lastSceneName, "Level7");
}

TEST_F(LevelBaseTest, EndRequestsAfterTheFirstAreAbsorbed) {
    LoadLevel();
    IconTemplate()->endAfter = 5;
    int wins = 0, losses = 0;
    LevelBase::OnPlayerWin.AddListener([&] { ++wins; });
    LevelBase::OnPlayerLose.AddListener([&] { ++losses; });
    level->Win(2, nullptr);
    level->Win(nullptr);
    ASSERT_EQ(Icons().size(), 1u);
    level->Lose(nullptr);
    Seconds(2.2);
    EXPECT_EQ(Icons().size(), 1u);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(level->HasLost());
}

TEST_F(LevelBaseTest, ALossWhileADelayedWinWaitsWinsTheRace) {
    LoadLevel();
    IconTemplate("WrongIcon")->endAfter = 2;
    level->Win(1, nullptr);
    level->Lose(nullptr);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_FALSE(Icons()[0]->isCorrectIcon);
    EXPECT_TRUE(level->HasLost());
    EXPECT_EQ(AnalyticsEvents("c_fail_level"), 1);
    Seconds(1.2);
    EXPECT_EQ(Icons().size(), 1u);
    Until([&] { return ActiveScene() == "NextLevelLose"; }, 3);
    EXPECT_EQ(ActiveScene(), "NextLevelLose");
}

TEST_F(LevelBaseTest, CannotLoseAnymoreDropsLossesBeforeAndDuringTheirWait) {
    LoadLevel();
    level->CannotLoseAnymore();
    level->Lose(1, nullptr);
    EXPECT_FALSE(level->IsEnding());
    Seconds(1.2);
    EXPECT_TRUE(Icons().empty());

    LoadLevel("Level8");
    level->Lose(1, nullptr);
    EXPECT_TRUE(level->IsEnding());
    Seconds(0.5);
    level->CannotLoseAnymore();
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.7);
    EXPECT_TRUE(Icons().empty());
    EXPECT_FALSE(level->HasLost());
}

TEST_F(LevelBaseTest, DesktopModeHoldsTheEndAndDropsALossDuringTheWait) {
    PcPlatform::SetForTests(true);
    LoadLevel();
    int aboutToEnd = 0;
    LevelBase::OnLevelAboutToEnd.AddListener([&] { ++aboutToEnd; });
    level->Win(nullptr);
    EXPECT_EQ(aboutToEnd, 1);
    EXPECT_FALSE(HelpInteractable());
    level->Lose(nullptr);
    level->Win(nullptr);
    EXPECT_EQ(aboutToEnd, 1);
    Seconds(1.2);
    EXPECT_TRUE(Icons().empty());
    Seconds(0.1);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_TRUE(Icons()[0]->isCorrectIcon);
    EXPECT_FALSE(level->HasLost());
}

TEST_F(LevelBaseTest, ADesktopLossCancelledByCannotLoseLetsALaterWinWaitOnItsOwn) {
    PcPlatform::SetForTests(true);
    LoadLevel();
    level->Lose(nullptr);
    Seconds(0.5);
    level->CannotLoseAnymore();
    level->Win(nullptr);
    Seconds(0.9);  // the loss's wait is over and ends in nothing
    EXPECT_TRUE(Icons().empty());
    Seconds(0.4);
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_TRUE(Icons()[0]->isCorrectIcon);
}

TEST_F(LevelBaseTest, AnIconThatDoesNotEndTheGameOnlyPopsUp) {
    LoadLevel();
    IconTemplate()->endGameOnCompleted = false;
    level->Win(nullptr);
    Frames(2);
    EXPECT_GT(Icons()[0]->transform()->localScale().x, 0.0f);
    Seconds(3);
    EXPECT_EQ(ActiveScene(), "Level7");
    EXPECT_TRUE(opened.empty());
    EXPECT_NEAR(Icons()[0]->transform()->localScale().x, 2.0f, 1e-4);
}

TEST_F(LevelBaseTest, AWizardSeriesLossRestartsTheLevelWithoutTheLoseScreenOrAnAd) {
    SetRemote("interstitial_mode", std::string("B"));
    SetRemote("first_interstitial_level_android", 0);
    test::AdStandIns::Start(true);
    RegisterEmptyScenes({"Borrick_3"});
    SceneTransitionManager::isBorrickLevel = true;
    SceneTransitionManager::setCurrentLevelName("Borrick_3");
    LoadLevel("Borrick_3");
    level->Lose(nullptr);
    Seconds(1.6);
    EXPECT_EQ(opened, std::vector<std::string>{"Borrick_3"});
    EXPECT_EQ(test::AdStandIns::InterstitialsShown(), 0);
    EXPECT_TRUE(SceneTransitionManager::isBorrickLevel);
}

// Interstitial mode "B": between the icon and the end screen, when due.
class LevelEndInterstitialTest : public LevelBaseTest {
protected:
    void StartAds(bool fill) {
        test::AdStandIns::SetShowSeconds(2);
        test::AdStandIns::Start(fill);
        Frames(1);
    }
};

TEST_F(LevelEndInterstitialTest, ModeBWithAnAdReadyPassesTheAdSceneToTheWinScreen) {
    SetRemote("interstitial_mode", std::string("B"));
    DataManager::setCurrentLevel(10);
    StartAds(true);
    LoadLevel();
    int wins = 0;
    SceneTransitionManager::OnLevelWin.AddListener([&](int) { ++wins; });
    level->Win(nullptr);
    Seconds(1.6);
    EXPECT_EQ(opened, std::vector<std::string>{"WatchingAdScene"});
    EXPECT_EQ(test::AdStandIns::InterstitialsShown(), 1);
    Seconds(2.5);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    EXPECT_EQ(opened, (std::vector<std::string>{"WatchingAdScene", "NextLevelWin"}));
    // The win was reported once, and the level is what the win screen keys its reward by.
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 11);
    EXPECT_EQ(SceneTransitionManager::lastSceneName, "Level7");
}

TEST_F(LevelEndInterstitialTest, NoInterstitialWhenNotDue) {
    struct Case {
        const char* mode;
        int level;
        bool fill;
    } cases[] = {{"A", 10, true}, {"B", 2, true}, {"B", 10, false}};
    StartAds(true);
    for (const auto& c : cases) {
        SetRemote("interstitial_mode", std::string(c.mode));
        DataManager::setCurrentLevel(c.level);
        test::AdStandIns::SetFill(test::AdStandIns::Format::Interstitial, c.fill);
        LoadLevel();
        level->Lose(nullptr);
        Seconds(1.6);
        EXPECT_EQ(opened, std::vector<std::string>{"NextLevelLose"}) << c.mode << " " << c.level;
        EXPECT_EQ(test::AdStandIns::InterstitialsShown(), 0);
    }
}

}  // namespace

namespace {

TEST_F(LevelBaseTest, SetReferencesPointsObjectFieldsAtTheLevelsOwnObjectsByName) {
    ASSERT_TRUE(LoadText("Level1", R"({ "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Level", "rect": [0, 0, 100, 100],
          "components": [ { "type": "Level1", "enabled": false, "delAudio": { "name": "pierce", "length": 0.4 } } ],
          "children": [
            { "name": "props", "children": [
                { "name": "rock", "active": false, "components": [ { "type": "TriggerEmitter" } ] } ] },
            { "name": "door" },
            { "name": "hole", "components": [ { "type": "Image" } ] },
            { "name": "flood" } ] } ] } ] })"));
    auto* level = Get<Level1>("Canvas/Level");
    level->SetReferences();
    EXPECT_EQ(level->rock->gameObject()->name(), "rock");  // inactive and deeper down
    EXPECT_EQ(level->door->name(), "door");
    EXPECT_EQ(level->hole->gameObject()->name(), "hole");
    EXPECT_EQ(level->flood, nullptr);  // no Image there
    EXPECT_EQ(level->textMain, nullptr);
    EXPECT_EQ(level->delAudio.name(), "pierce");  // other fields keep their values
    ExpectCleanLog();
}

}  // namespace
