#pragma once
// The static router between scenes: what follows a finished level, the end screens, restarts,
// the ad scene round trip, and the level-start analytics and attribution events. Where the
// player is (SceneRouteState) it shares with the floors beneath, and it installs itself as
// their SceneNavigator.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/SceneRouteState.h"
#include "game/services/MyAdManager.h"

namespace game {

class SceneTransitionManager : public SceneRouteState {
public:
    static constexpr std::string_view MINI_GAME_SAVE_KEY = "played_mini_games";

    static inline engine::Event<int> OnLevelStart;
    static inline engine::Event<int> OnLevelRestart;
    static inline engine::Event<int> OnLevelFailed;
    static inline engine::Event<int> OnLevelWin;
    static inline engine::Event<> OnPlayerGoToMapScene;

    static inline MyAdManager::LoadingSceneAfterInterstitial loadingSceneTypeAfterInterstitial =
        MyAdManager::LoadingSceneAfterInterstitial::Home;
    static const std::vector<int> firebaseConversationLevels;
    static const std::vector<int> firebaseAudienceStartLevels;
    static const std::map<int, std::string> adjustConversationLevels;

    static inline bool openMiniGame = true;
    static inline bool skipBonusLevel = false;

    static void OpenScene(const std::string& name, bool disableBorrickLevel = false);
    static void OpenNextLevel();
    static void RestartLevel();
    static void OpenEndLevelScene(bool win);
    static engine::AsyncOperation OpenEndLevelSceneAsync(bool win);
    static void SendLevelLogs(int logLevel);
    static void LoadAdScene(MyAdManager::LoadingSceneAfterInterstitial loadingSceneType);
    static void UnLoadAdScene();
    static void SendAdjustEvent(const std::string& eventToken);

    // Forgets the router's state and where the player is.
    static void ResetForTests();

private:
    static void LoadWhole(const std::string& name);
    static std::string ChooseMiniGame();
    static void ReportLevelWinAchievements();
    static void ReportEnd(bool win);
    static inline int lastAgentCreditedLevel_ = -1;
    // The level's end was reported (icon road); the ad scene's way to the end screen then
    // opens it without reporting the win or loss a second time.
    static inline bool endReported_ = false;
};

// A scene component naming the kind of its scene; no behaviour.
class LevelType : public engine::Behaviour {
public:
    SceneTransitionManager::Level_Type levelType = SceneTransitionManager::Level_Type::Level;
    static void Describe(engine::TypeBuilder<LevelType>& t);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::SceneTransitionManager::Level_Type, {"Level", game::SceneTransitionManager::Level_Type::Level},
                  {"BorrickPuzzle", game::SceneTransitionManager::Level_Type::BorrickPuzzle},
                  {"Bonus", game::SceneTransitionManager::Level_Type::Bonus},
                  {"Tricky", game::SceneTransitionManager::Level_Type::Tricky},
                  {"DovirAction", game::SceneTransitionManager::Level_Type::DovirAction},
                  {"Others", game::SceneTransitionManager::Level_Type::Others},
                  {"MiniGamblingGames", game::SceneTransitionManager::Level_Type::MiniGamblingGames});
