/*
 * Picks and loads the next scene from static state: after a finished level, a restart or an ad
 * break. OpenNextLevel reads the progress and the level-kind flags, updates them and hands a scene
 * name to OpenScene, which reports the screen and loads it through LoadWhole. The end-screen
 * functions share ReportEnd, which credits a win before it moves the progress on. An ad break is a
 * pair of calls: LoadAdScene stores what comes next, UnLoadAdScene acts on it, and endReported_
 * keeps one level end from being reported twice.
 */
#include "game/flow/SceneTransitionManager.h"
#include "game/core/util/PauseRequests.h"
#include "game/services/MemoryCleaner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/meta/Home.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/FirebaseController.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/UiAnalytics.h"
#include "kit/attribution/ZelvoAdjustService.h"

namespace game {

using AfterAd = MyAdManager::LoadingSceneAfterInterstitial;

const std::vector<int> SceneTransitionManager::firebaseConversationLevels = {10, 20, 30, 40, 50, 60, 100, 150, 200, 250};
const std::vector<int> SceneTransitionManager::firebaseAudienceStartLevels = {20, 50, 100, 150};
const std::map<int, std::string> SceneTransitionManager::adjustConversationLevels = {
    {20, "wq4hzu"}, {50, "mb7vte"}, {100, "ly2fka"}, {150, "vu9sgw"}, {200, "hj5nbi"}, {250, "te8zwm"}, {300, "ok3yrh"}};

void LevelType::Describe(engine::TypeBuilder<LevelType>& t) { t.Field("levelType", &LevelType::levelType); }
ENGINE_REGISTER_COMPONENT(LevelType);

namespace {

// A level-order name the data manager resolves sets the main level number.
[[maybe_unused]] const bool mainLevelNumberFollowed = [] {
    DataManager::Hooks::mainLevelResolved() = [](int number) { SceneTransitionManager::currentMainLevelNo = number; };
    return true;
}();

// The floors beneath reach the router through this.
class RouterNavigator final : public SceneNavigator {
public:
    void OpenScene(const std::string& name) override { SceneTransitionManager::OpenScene(name); }
    void OpenNextLevel() override { SceneTransitionManager::OpenNextLevel(); }
    engine::AsyncOperation OpenEndLevelSceneAsync(bool win) override {
        return SceneTransitionManager::OpenEndLevelSceneAsync(win);
    }
    void SendLevelLogs(int levelIndex) override { SceneTransitionManager::SendLevelLogs(levelIndex); }
    void LoadAdScene(SceneAfterAd after) override { SceneTransitionManager::LoadAdScene(after); }
    void UnLoadAdScene() override { SceneTransitionManager::UnLoadAdScene(); }
};

[[maybe_unused]] const bool routerNavigatorInstalled = [] {
    SceneNavigator::Install(std::make_unique<RouterNavigator>());
    return true;
}();

}  // namespace

void SceneTransitionManager::ResetForTests() {
    SceneRouteState::ResetForTests();
    loadingSceneTypeAfterInterstitial = AfterAd::Home;
    openMiniGame = true;
    skipBonusLevel = false;
    lastAgentCreditedLevel_ = -1;
    endReported_ = false;
    for (auto* e : {&OnLevelStart, &OnLevelRestart, &OnLevelFailed, &OnLevelWin}) e->RemoveAllListeners();
    OnPlayerGoToMapScene.RemoveAllListeners();
}

void SceneTransitionManager::LoadWhole(const std::string& name) {
    // A panel that paused the game and was left by a scene change must not freeze the next scene.
    engine::Time::setTimeScale(1);
    PauseRequests::Forget();
    // A freshly loaded scene has no level end reported yet. If the flag stayed set, a later ad
    // break would open the end screen without crediting that level.
    endReported_ = false;
    engine::SceneManager::LoadScene(name);
}

void SceneTransitionManager::OpenScene(const std::string& name, bool) {
    EnsureInitialised();
    if (name == "Shop") UiAnalytics::ShopOpened();
    else if (name == "AllLevels") UiAnalytics::ScreenOpened("levels_page");
    else if (name == "Pets") UiAnalytics::ScreenOpened("pets");
    else if (name == "Home") {
        OnPlayerGoToMapScene.Invoke();
        UiAnalytics::ScreenOpened("map");
    }
    // The shop is left out so that lastSceneName still names the scene it was opened from: Home,
    // then Shop, leaves it at Home.
    if (name != "Shop") lastSceneName = name;
    LoadWhole(name);
}

// Each of the seven games comes up once per round, in random order. The saved string holds the
// digits of the games already picked: with "0245" the candidates are 1, 3 and 6, and picking 3
// saves "02453".
std::string SceneTransitionManager::ChooseMiniGame() {
    std::string played = engine::PlayerPrefs::GetString(MINI_GAME_SAVE_KEY, "");
    std::vector<int> candidates;
    for (int i = 0; i <= 6; ++i)
        if (played.find(static_cast<char>('0' + i)) == std::string::npos) candidates.push_back(i);
    if (candidates.empty()) {
        // With all seven digits stored a new round starts. Clearing the string means only the new
        // pick is saved, so the last game of one round can also open the next.
        candidates = {0, 1, 2, 3, 4, 5, 6};
        played.clear();
    }
    int pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    engine::PlayerPrefs::SetString(MINI_GAME_SAVE_KEY, played + static_cast<char>('0' + pick));
    return MiniGamesRewards::SceneName(static_cast<MiniGamesRewards::MiniGames>(pick));
}

void SceneTransitionManager::OpenNextLevel() {
    EnsureInitialised();
    PlayerData& pd = DataManager::playerData();
    // While either tutorial flag is set, progress moves on by one level but the player goes Home
    // instead of into that level.
    if (Home::openPetsTutorial || Home::openActionTutorial) {
        int next = DataManager::currentLevel() + 1;
        pd.SetLastReachedLevel(next);
        pd.lastPlayedLevel = next;
        DataManager::setCurrentLevel(pd.lastPlayedLevel);
        setCurrentLevelName(DataManager::PeekLevelNameByIndex(next));
        OpenScene("Home");
        return;
    }
    if (DataManager::playingActionLevels) {
        for (const auto& [scene, number] : DataManager::actionOrder()) {
            if (number != pd.activeActionLevel) continue;
            isBorrickLevel = isBonusLevel = isLogicLevel = isTrickyLevel = false;
            LevelAnalytics::ActionLevelStarted();
            OpenScene(scene);
            return;
        }
        DataManager::playingActionLevels = false;
        OpenScene("Home");
        return;
    }
    int cur = DataManager::currentLevel();
    bool logicHere = false;
    for (const auto& [puzzle, index] : DataManager::logicPlaces())
        if (index == cur) {
            logicHere = true;
            break;
        }
    int rate = FirebaseController::GetMiniGameShowLevelRate();
    bool curSpecial = isBonusLevel || isTrickyLevel;
    std::string peek = DataManager::PeekLevelNameByIndex(cur + 1);
    bool nextSpecial = peek.starts_with("Bonus") || peek.starts_with("LevelTricky");

    // Offered once, as the saved flag records. The current level is not advanced, so the next call
    // carries on from the same place.
    if (engine::PlayerPrefs::GetInt("rate_shown", 0) == 0 && cur >= FirebaseController::GetRateScreenShowLevel()) {
        engine::PlayerPrefs::SetInt("rate_shown", 1);
        OpenScene("Rate");
        return;
    }
    // With a rate of 5 the mini game falls on levels 4, 9, 14 and so on; a rate of 0 would divide
    // by zero, so it is handled apart and leaves only level 4. The cur >= 4 test below matters
    // because -5 % 5 is 0 too.
    int remainder = rate == 0 ? cur - 4 : (cur - 4) % rate;
    if (openMiniGame && cur >= 4 && remainder == 0 && !isLogicLevel && !nextSpecial && !curSpecial) {
        std::string scene = ChooseMiniGame();
        // Stops the call that follows the mini game from choosing another one, since the current
        // level has not moved. The flag is raised again once a level has been opened.
        openMiniGame = false;
        OpenScene(scene);
        return;
    }
    bool wasLogic = isLogicLevel;
    // A logic puzzle is played between two levels. Leaving level 12 with a puzzle placed at 12
    // sets the current level to 13 and opens LogicMain; the next call finds isLogicLevel set,
    // keeps 13 and opens that level's own scene. Advancing both times would skip level 13.
    if (!isLogicLevel) DataManager::setCurrentLevel(cur + 1);
    int index = DataManager::currentLevel();
    if (index >= DataManager::GetLevelOrderCount()) {
        Home::openEndGameText = true;
        OpenScene("Home");
        return;
    }
    setCurrentLevelName(DataManager::GetLevelNameByIndex(index));
    std::string name = currentLevelName_;
    isTrickyLevel = name.starts_with("LevelTricky");
    isBonusLevel = name.starts_with("Bonus");
    isBorrickLevel = !name.starts_with("Level") && !isBonusLevel;
    // The puzzle is dropped when the coming level is of a special kind or the puzzle number is
    // above 13; wasLogic keeps one puzzle from leading straight into another.
    isLogicLevel = !wasLogic && !isTrickyLevel && !isBonusLevel && !isBorrickLevel && logicHere &&
                   currentLogicPuzzleNo() <= 13;
    SendLevelLogs(index);
    if (isBonusLevel) OpenScene("BonusMain");
    else if (isLogicLevel) OpenScene("LogicMain");
    else OpenScene(name);
    openMiniGame = true;
}

void SceneTransitionManager::RestartLevel() {
    EnsureInitialised();
    if (DataManager::playingActionLevels) {
        int active = DataManager::playerData().activeActionLevel;
        for (const auto& [scene, number] : DataManager::actionOrder())
            if (number == active) {
                LevelAnalytics::LevelRestarted();
                OpenScene(scene);
                return;
            }
        engine::Log::WarningF("No action level numbered {} to restart; going home", active);
        OpenScene("Home");
        return;
    }
    OnLevelRestart.Invoke(DataManager::currentLevel());
    LevelAnalytics::LevelRestarted();
    OpenScene(currentLevelName());
}

// Must run before ReportEnd moves the last reached level. With current and reached both 12 the win
// counts as new; reached is then set to 13, so a replay of 12 fails cur >= reached and is not
// credited as another completion.
void SceneTransitionManager::ReportLevelWinAchievements() {
    PlayerData& pd = DataManager::playerData();
    int pets = 0;
    for (const auto& [pet, costumes] : pd.unlockedPets)
        if (costumes.Contains(0)) ++pets;
    AchievementEventHandler::ReconcilePetCount(pets);
    int cur = DataManager::currentLevel();
    int reached = pd.LastReachedLevel();
    if (DataManager::playingActionLevels) {
        // Winning the same action level twice in a row earns one credit. The number lives in
        // memory only, so it starts again at -1 with the program.
        if (pd.activeActionLevel != lastAgentCreditedLevel_) {
            lastAgentCreditedLevel_ = pd.activeActionLevel;
            AchievementEventHandler::OnAgentDovirCompleted();
        }
        return;
    }
    if (isTrickyLevel) {
        if (cur >= reached) AchievementEventHandler::OnTrickyCompleted();
        return;
    }
    if (isBonusLevel) {
        if (cur >= reached) AchievementEventHandler::OnBonusCompleted();
        return;
    }
    if (isBorrickLevel || isLogicLevel) return;
    AchievementEventHandler::ReconcileLevelCount(cur);
    if (cur >= reached) {
        bool usedHint = false;
        // Hints are filed under the main level number, not under the order index cur; no entry
        // means no hint was used.
        if (const auto* hints = pd.hintsOpened.Find(currentMainLevelNo)) usedHint = !hints->Empty();
        AchievementEventHandler::OnLevelCompleted(cur, usedHint);
    }
}

// A loss changes nothing here. Action levels and logic puzzles do not move story progress: during
// a puzzle the current level is already the one that follows it, so adding one would pass over an
// unplayed level.
void SceneTransitionManager::ReportEnd(bool win) {
    if (!win) return;
    ReportLevelWinAchievements();
    LevelAnalytics::LevelWon();
    if (!DataManager::playingActionLevels && !isLogicLevel) {
        PlayerData& pd = DataManager::playerData();
        int next = DataManager::currentLevel() + 1;
        pd.SetLastReachedLevel(next);
        pd.lastPlayedLevel = next;
    }
}

// Unlike the asynchronous version, this raises neither OnLevelWin nor OnLevelFailed and leaves
// endReported_ alone.
void SceneTransitionManager::OpenEndLevelScene(bool win) {
    EnsureInitialised();
    engine::Time::setTimeScale(1);
    PauseRequests::Forget();
    engine::SceneManager::LoadScene(win ? "NextLevelWin" : "NextLevelLose");
    ReportEnd(win);
    // The level just left is the largest scene of the game: give its memory back.
    MemoryCleaner::CleanUp();
}

engine::AsyncOperation SceneTransitionManager::OpenEndLevelSceneAsync(bool win) {
    EnsureInitialised();
    auto op = engine::SceneManager::LoadSceneAsync(win ? "NextLevelWin" : "NextLevelLose");
    ReportEnd(win);
    MemoryCleaner::CleanUp();
    int level = DataManager::currentLevel();
    if (win) OnLevelWin.Invoke(level);
    else OnLevelFailed.Invoke(level);
    // Tells UnLoadAdScene that the win or loss has been counted, in case an ad break comes before
    // the end screen.
    endReported_ = true;
    return op;
}

// OpenNextLevel calls this before it opens the level, so a standard exception in the tracking part
// is logged here and the scene still loads. For level 50 the Firebase events are
// "c_StartLevel_050", padded to three digits, and "c_reach_level_50".
void SceneTransitionManager::SendLevelLogs(int logLevel) {
    OnLevelStart.Invoke(logLevel);
    LevelAnalytics::StoryLevelStarted(logLevel);
    engine::Log::Info("===> SENDING LOG EVENTS");
    try {
        auto it = adjustConversationLevels.find(logLevel);
        std::string flag = "adjust_log_sent_" + std::to_string(logLevel);
        PlayerData& pd = DataManager::playerData();
        // The flag in the player record, such as "adjust_log_sent_50", limits the Adjust event to
        // one per level; the Firebase events below have no such limit and are logged at each
        // start.
        if (it != adjustConversationLevels.end() && !pd.flags.Contains(flag)) {
            SendAdjustEvent(it->second);
            pd.flags.Add(flag);
            DataManager::SavePlayerData();
        }
        auto in = [logLevel](const std::vector<int>& v) { return std::find(v.begin(), v.end(), logLevel) != v.end(); };
        if (in(firebaseAudienceStartLevels)) FirebaseController::LogFirebaseEvent(fmt::format("c_StartLevel_{:03}", logLevel));
        if (in(firebaseConversationLevels)) FirebaseController::LogFirebaseEvent("c_reach_level_" + std::to_string(logLevel));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "SendLevelLogs");
    }
}

void SceneTransitionManager::SendAdjustEvent(const std::string& token) {
    try {
        kit::ZelvoAdjustService::TrackEvent(token, token);
        engine::Log::Info("========> ADJUST EVENT SENT - LEVEL ");
    } catch (const std::exception&) {
        engine::Log::Error("Adjust EventLog Error.");
    }
}

void SceneTransitionManager::LoadAdScene(AfterAd type) {
    if (type == AfterAd::None) return;
    loadingSceneTypeAfterInterstitial = type;
    // The ad scene is only a stop on the way to the end screen, so the flag is put back in case
    // loading changes it.
    bool reported = endReported_;
    engine::SceneManager::LoadScene(watchingAdSceneName);
    endReported_ = reported;
    engine::Log::InfoF("Loading ad scene, next scene is : {}", MyAdManager::ToString(type));
}

void SceneTransitionManager::UnLoadAdScene() {
    AfterAd type = loadingSceneTypeAfterInterstitial;
    if (type == AfterAd::None) return;
    // Needed here because the end-screen paths below do not pass through LoadWhole, so a pause
    // still held would carry over into them.
    engine::Time::setTimeScale(1);
    PauseRequests::Forget();
    switch (type) {
        case AfterAd::Home: OpenScene("Home"); return;
        case AfterAd::Win:
        case AfterAd::Lose: {
            bool win = type == AfterAd::Win;
            if (endReported_) {
                // The icon reported this end already; only the screen is still to open.
                engine::SceneManager::LoadSceneAsync(win ? "NextLevelWin" : "NextLevelLose");
                endReported_ = false;
            } else {
                OpenEndLevelSceneAsync(win);
            }
            return;
        }
        case AfterAd::NextLevel: OpenNextLevel(); return;
        default: throw std::out_of_range("UnLoadAdScene: unknown scene type after the interstitial");
    }
}

}  // namespace game
