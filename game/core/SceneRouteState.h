#pragma once
// Where the player is, as the scene router keeps it and the floors beneath it read it: the
// current level's name and number, its kind flags, the scene last opened, and the kind of a
// scene by its name. The router (SceneTransitionManager) moves it on.
#include <string>
#include <string_view>

namespace game {

class SceneRouteState {
public:
    enum class Level_Type { Level = 0, BorrickPuzzle = 1, Bonus = 2, Tricky = 3, DovirAction = 4, Others = 5, MiniGamblingGames = 6 };

    static inline std::string lastSceneName = "Home";
    static inline std::string watchingAdSceneName = "WatchingAdScene";

    static inline int currentMainLevelNo = 0;
    static inline bool isBorrickLevel = false;
    static inline bool isBonusLevel = false;
    static inline bool isLogicLevel = false;
    static inline bool isTrickyLevel = false;
    static inline int currentLogicLevelOrder = 0;

    // The current level's scene name: the stored one, else the level-order name at the
    // player's LastReachedLevel ("" past the end of the order).
    static std::string currentLevelName();
    static void setCurrentLevelName(const std::string& name);
    static int currentLogicPuzzleNo();
    static void setCurrentLogicPuzzleNo(int value);

    static Level_Type GetLevelType(std::string_view name);

    // The state is made on first use, from the player's last played level.
    static void EnsureInitialised();
    static void ResetForTests();

protected:
    static inline std::string currentLevelName_;
    static inline bool hasCurrentLevelName_ = false;
    static inline bool initialised_ = false;
};

}  // namespace game
