/*
 * Checks which scene the router opens after each level, and which flags, saved values and events
 * change on the way. The fixture replaces the level order and the remote settings with small known
 * ones, registers empty scenes under the names the router may ask for, and records each scene that
 * loads. Most tests set a current level index, call the router, let a frame pass and compare the
 * scene name; the last one repeats the main moves through the installed navigator.
 */
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/meta/Home.h"
#include "game/meta/LevelStart.h"
#include "support/GameTest.h"

using namespace game;
using STM = SceneTransitionManager;

namespace {

// A level order of plain levels with one bonus and one tricky level, and one logic place.
class SceneTransitionManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::string order = R"([)";
        // Indices count from 0, so Level1 to Level20 sit at 0 to 19, Bonus1 at 20, LevelTricky1 at
        // 21 and Level21 at 22. The level at index i is therefore named one higher: finishing
        // index 10 leads to index 11, which is Level12.
        for (int i = 0; i < 20; ++i) order += (i ? ",\"Level" : "\"Level") + std::to_string(i + 1) + "\"";
        order += R"(, "Bonus1", "LevelTricky1", "Level21"])";
        engine::Resources::Override("level_order", order);
        engine::Resources::Override("logic_places", R"({ "LogicPuzzle1": 9 })");
        engine::Resources::Override("action_order", R"({ "CarChase1": 1, "Obstacle1": 2 })");
        SetRemote("mini_game_rate_and", 3);
        // Far beyond the 23 entries of the order, so the rating screen stays away unless a test
        // lowers it.
        SetRemote("rate_level_index_android", 1000);
        engine::PlayerPrefs::SetInt("last_logic_puzzle", 20);  // no logic turns unless a test wants them
        RegisterEmptyScenes({"Home", "Rate", "BonusMain", "LogicMain", "WatchingAdScene", "NextLevelWin", "NextLevelLose",
                             "MGG_WheelScreen", "MGG_SlotMachine", "MGG_TrickyClown", "MGG_LuckyBall", "MGG_WizardHats",
                             "MGG_ShakeTheTree", "MGG_KickTheChest", "Bonus1", "LevelTricky1", "CarChase1", "Obstacle1"});
        for (int i = 1; i <= 21; ++i) RegisterEmptyScenes({"Level" + std::to_string(i)});
        opened.clear();
        engine::SceneManager::sceneLoaded().AddListener(
            [this](engine::Scene s, engine::LoadSceneMode) { opened.push_back(s.name()); });
    }
    // What OpenNextLevel opens after finishing level index `cur`.
    std::string NextAfter(int cur) {
        // Setting the index first makes each call independent of how far the previous one
        // advanced. The result is the latest scene recorded in the whole test, and is empty only
        // if none has loaded yet.
        DataManager::setCurrentLevel(cur);
        STM::OpenNextLevel();
        Frames(1);
        return opened.empty() ? "" : opened.back();
    }
    std::vector<std::string> opened;
};

TEST_F(SceneTransitionManagerTest, LevelTypesByName) {
    using LT = STM::Level_Type;
    // The type does not always match the word in the name: LevelTricky3 is a plain Level, while
    // LogicPuzzle5 is Tricky.
    std::pair<const char*, LT> cases[] = {
        {"", LT::Others},          {"LevelTricky3", LT::Level},    {"Level7", LT::Level},
        {"LogicPuzzle5", LT::Tricky}, {"Borrick_4", LT::BorrickPuzzle}, {"Bonus2", LT::Bonus},
        {"MGG_SlotMachine", LT::MiniGamblingGames}, {"CarChase1", LT::DovirAction}, {"Home", LT::Others},
    };
    for (auto& [name, type] : cases) EXPECT_EQ(STM::GetLevelType(name), type) << name;
}

TEST_F(SceneTransitionManagerTest, CurrentLevelNameSetsTheMainLevelNumber) {
    STM::setCurrentLevelName("Level12");
    EXPECT_EQ(STM::currentMainLevelNo, 12);
    // A tricky level has no main number, so the 12 from the call before stays. Further down, a
    // suffix after the digits is ignored, and a name with no digits after Level gives 0.
    STM::setCurrentLevelName("LevelTricky2");
    EXPECT_EQ(STM::currentMainLevelNo, 12);
    STM::setCurrentLevelName("Level4_nonInv");
    EXPECT_EQ(STM::currentMainLevelNo, 4);
    STM::setCurrentLevelName("Levelx");
    EXPECT_EQ(STM::currentMainLevelNo, 0);
}

TEST_F(SceneTransitionManagerTest, MiniGamesComeEveryRateLevelsFromIndexFourAndDoNotAdvance) {
    std::vector<int> offered;
    for (int cur : {4, 5, 6, 7, 10}) {
        // An offered mini-game switches this flag off, so it is switched on again for each index.
        // With a rate of 3 counted from index 4, the offers fall on 4, 7 and 10, while 5 and 6 go
        // on to ordinary levels.
        STM::openMiniGame = true;
        std::string scene = NextAfter(cur);
        if (!scene.starts_with("MGG_")) continue;
        offered.push_back(cur);
        EXPECT_EQ(DataManager::currentLevel(), cur) << "a mini-game does not advance";
    }
    EXPECT_EQ(offered, (std::vector<int>{4, 7, 10}));
    // With the mini-game just played, the next call advances.
    EXPECT_FALSE(STM::openMiniGame);
    EXPECT_EQ(NextAfter(10), "Level12");
    EXPECT_EQ(DataManager::currentLevel(), 11);
}

TEST_F(SceneTransitionManagerTest, AFullMiniGameCycleStartsAgain) {
    // One digit is kept for each mini-game played. All seven are used up here, so the record is
    // emptied and then holds just the new pick; with six digits, only one game is left and the
    // choice is certain.
    engine::PlayerPrefs::SetString("played_mini_games", "0123456");
    STM::openMiniGame = true;
    EXPECT_TRUE(NextAfter(4).starts_with("MGG_"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("played_mini_games").size(), 1u);
    engine::PlayerPrefs::SetString("played_mini_games", "012345");
    STM::openMiniGame = true;
    EXPECT_EQ(NextAfter(4), "MGG_KickTheChest");
}

TEST_F(SceneTransitionManagerTest, TheRatingScreenComesOnceBeforeAnyMiniGame) {
    SetRemote("rate_level_index_android", 4);
    EXPECT_EQ(NextAfter(4), "Rate");
    // The rating screen takes the turn without advancing, so the second call from the same index
    // can still offer the mini-game.
    EXPECT_EQ(DataManager::currentLevel(), 4);
    EXPECT_TRUE(NextAfter(4).starts_with("MGG_"));
}

TEST_F(SceneTransitionManagerTest, SpecialLevelsAndLogicTurns) {
    STM::openMiniGame = false;
    // Index 20 holds Bonus1, but a bonus level is entered through BonusMain; the tricky level at
    // 21 opens under its own name.
    EXPECT_EQ(NextAfter(19), "BonusMain");
    EXPECT_TRUE(STM::isBonusLevel);
    EXPECT_EQ(NextAfter(20), "LevelTricky1");
    EXPECT_TRUE(STM::isTrickyLevel);

    // Lowering the saved number from 20 lets LogicPuzzle1, placed at 9, take its turn after index
    // 9. The index moves on to 10 before LogicMain opens, so the next call opens Level11, at index
    // 10, without advancing again.
    engine::PlayerPrefs::SetInt("last_logic_puzzle", 1);
    STM::isBonusLevel = STM::isTrickyLevel = false;
    STM::openMiniGame = false;
    EXPECT_EQ(NextAfter(9), "LogicMain");
    EXPECT_TRUE(STM::isLogicLevel);
    EXPECT_EQ(DataManager::currentLevel(), 10);
    STM::openMiniGame = false;
    EXPECT_EQ(NextAfter(10), "Level11") << "after the logic turn the already advanced level opens";
    EXPECT_EQ(DataManager::currentLevel(), 10);
}

// An action level opened directly (the program's first scene) is where the run is: lost, it
// starts again as itself rather than as the level the run had reached.
TEST_F(SceneTransitionManagerTest, AnActionLevelOpenedDirectlyRestartsAsItself) {
    for (const char* scene : {"Obstacle1", "CarChase1"}) {
        // Both scenes start from the same stored action level, so the different restarts must come
        // from the scene name handed over on the next line.
        DataManager::playerData().activeActionLevel = 1;
        game::LevelStart::TakeDirectlyOpened(scene);
        opened.clear();
        STM::RestartLevel();
        Frames(1);
        EXPECT_EQ(opened, std::vector<std::string>{scene});
    }
}

TEST_F(SceneTransitionManagerTest, PastTheEndOfTheOrderThePlayerGoesHomeWithTheEndText) {
    STM::openMiniGame = false;
    // Index 22 is the last entry, so there is no next level to open.
    EXPECT_EQ(NextAfter(22), "Home");
    EXPECT_TRUE(Home::openEndGameText);
    // Neither 40 nor -1 is a place in the order, and the name comes back empty.
    DataManager::playerData().SetLastReachedLevel(40);
    DataManager::setCurrentLevel(-1);
    EXPECT_EQ(STM::currentLevelName(), "");
}

TEST_F(SceneTransitionManagerTest, MilestoneEventsAreSentOncePerMilestone) {
    STM::SendLevelLogs(20);
    STM::SendLevelLogs(20);
    // Only the attribution event is held to one per milestone; the analytics events go out on both
    // calls.
    EXPECT_EQ(AttributionEvents("wq4hzu"), 1);
    EXPECT_EQ(AnalyticsEvents("c_StartLevel_020"), 2);
    EXPECT_EQ(AnalyticsEvents("c_reach_level_20"), 2);
}

TEST_F(SceneTransitionManagerTest, OnlyTheAsynchronousEndRaisesWinAndFail) {
    int wins = 0, fails = 0;
    STM::OnLevelWin.AddListener([&](int) { ++wins; });
    STM::OnLevelFailed.AddListener([&](int) { ++fails; });
    DataManager::setCurrentLevel(3);
    STM::OpenEndLevelScene(true);
    EXPECT_EQ(wins, 0);
    // The synchronous end still saves progress, from index 3 to 4, though it raises no win.
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 4);
    STM::OpenEndLevelSceneAsync(true);
    STM::OpenEndLevelSceneAsync(false);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(fails, 1);
}

TEST_F(SceneTransitionManagerTest, TheAdSceneRoundTripReportsAWinOnceAndRestoresTheTimeScale) {
    int wins = 0;
    STM::OnLevelWin.AddListener([&](int) { ++wins; });
    DataManager::setCurrentLevel(3);
    auto held = STM::OpenEndLevelSceneAsync(true);
    // Holding activation keeps the win scene waiting while the ad scene is shown; UnLoadAdScene
    // then lets it through. The win is counted once over the whole trip.
    held.setAllowSceneActivation(false);
    STM::LoadAdScene(MyAdManager::LoadingSceneAfterInterstitial::Win);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "WatchingAdScene");
    // Stands for a game left paused during the ad, so the final check proves that the scale is put
    // back to 1.
    engine::Time::setTimeScale(0);
    STM::UnLoadAdScene();
    Seconds(0.5);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneTransitionManagerTest, ASceneOpenedThroughTheRouterRunsAtTimeScaleOne) {
    engine::Time::setTimeScale(0);
    STM::OpenScene("Home");
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The floors beneath the router move through the navigator it installs: the same scenes open and
// the same events are raised as through the router itself.
TEST_F(SceneTransitionManagerTest, TheInstalledNavigatorIsTheRouter) {
    SceneNavigator& navigator = SceneNavigator::Get();
    int homeVisits = 0, starts = 0, wins = 0;
    STM::OnPlayerGoToMapScene.AddListener([&] { ++homeVisits; });
    STM::OnLevelStart.AddListener([&](int) { ++starts; });
    STM::OnLevelWin.AddListener([&](int) { ++wins; });

    navigator.OpenScene("Home");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(STM::lastSceneName, "Home");
    EXPECT_EQ(homeVisits, 1);

    // Index 1 leads to index 2, Level3, which is below index 4, where mini-games begin.
    DataManager::setCurrentLevel(1);
    navigator.OpenNextLevel();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Level3");
    EXPECT_EQ(starts, 1);
    navigator.SendLevelLogs(20);
    // SendLevelLogs raises the level start event itself, so this direct call adds a second start
    // to the one from OpenNextLevel.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(AttributionEvents("wq4hzu"), 1);

    auto held = navigator.OpenEndLevelSceneAsync(true);
    held.setAllowSceneActivation(false);
    navigator.LoadAdScene(SceneAfterAd::Win);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "WatchingAdScene");
    navigator.UnLoadAdScene();
    Seconds(0.5);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    EXPECT_EQ(wins, 1);
}

}  // namespace
