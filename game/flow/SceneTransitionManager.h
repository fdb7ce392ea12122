#pragma once
// The static router between scenes: the current level's name and number, the level-kind
// flags, what follows a finished level, the end screens, restarts, the ad scene round trip,
// and the level-start analytics and attribution events.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/MyAdManager.h"

namespace game {

class SceneTransitionManager {
public:
    enum class Level_Type { Level = 0, BorrickPuzzle = 1, Bonus = 2, Tricky = 3, DovirAction = 4, Others = 5, MiniGamblingGames = 6 };

    static constexpr std::string_view MINI_GAME_SAVE_KEY = "played_mini_games";

    static inline engine::Event<int> OnLevelStart;
    static inline engine::Event<int> OnLevelRestart;
    static inline engine::Event<int> OnLevelFailed;
    static inline engine::Event<int> OnLevelWin;
    static inline engine::Event<> OnPlayerGoToMapScene;

    static inline std::string lastSceneName = "Home";
    static inline std::string watchingAdSceneName = "WatchingAdScene";
    static inline MyAdManager::LoadingSceneAfterInterstitial loadingSceneTypeAfterInterstitial =
        MyAdManager::LoadingSceneAfterInterstitial::Home;
    static const std::vector<int> firebaseConversationLevels;
    static const std::vector<int> firebaseAudienceStartLevels;
    static const std::map<int, std::string> adjustConversationLevels;

    static inline int currentMainLevelNo = 0;
    static inline bool isBorrickLevel = false;
    static inline bool isBonusLevel = false;
    static inline bool isLogicLevel = false;
    static inline bool isTrickyLevel = false;
    static inline int currentLogicLevelOrder = 0;
    static inline bool openMiniGame = true;
    static inline bool skipBonusLevel = false;

    // The current level's scene name: the stored one, else the level-order name at the
    // player's LastReachedLevel ("" past the end of the order).
    static std::string currentLevelName();
    static void setCurrentLevelName(const std::string& name);
    static int currentLogicPuzzleNo();
    static void setCurrentLogicPuzzleNo(int value);

    static Level_Type GetLevelType(std::string_view name);
    static void OpenScene(const std::string& name, bool disableBorrickLevel = false);
    static void OpenNextLevel();
    static void RestartLevel();
    static void OpenEndLevelScene(bool win);
    static engine::AsyncOperation OpenEndLevelSceneAsync(bool win);
    static void SendLevelLogs(int logLevel);
    static void LoadAdScene(MyAdManager::LoadingSceneAfterInterstitial loadingSceneType);
    static void UnLoadAdScene();
    static void SendAdjustEvent(const std::string& eventToken);

    // The router's state is made on first use, from the player's last played level.
    static void EnsureInitialised();
    static void ResetForTests();

private:
    static void LoadWhole(const std::string& name);
    static std::string ChooseMiniGame();
    static void ReportLevelWinAchievements();
    static void ReportEnd(bool win);
    static inline std::string currentLevelName_;
    static inline bool hasCurrentLevelName_ = false;
    static inline bool initialised_ = false;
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
