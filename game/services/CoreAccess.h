#pragma once
// The game core's state as the services and the meta game read it: the player record, the
// place in the level order and the scene router's level-kind flags, forwarded to the ground's
// DataManager and SceneRouteState.
#include <string>
#include <string_view>

#include "game/core/save/PlayerData.h"

namespace game {

class CoreAccess {
public:
    // DataManager.playerData: loaded from the save on first read.
    static PlayerData& playerData();
    static void SavePlayerData();
    // DataManager.currentLevel: the index into the level order (-1 stored: LastReachedLevel).
    static int currentLevel();
    static bool playingActionLevels();
    // The scene name at that level-order index, or "" out of range.
    static std::string PeekLevelNameByIndex(int index);
    static int GetLevelOrderCount();
    // The level-order index of that scene, or -1.
    static int GetLevelOrderIndexOf(std::string_view levelName);

    // SceneRouteState's state.
    static bool isLogicLevel();
    static bool isBonusLevel();
    static bool isTrickyLevel();
    static bool isBorrickLevel();
    static int currentLogicPuzzleNo();
    static int currentMainLevelNo();

    // --- set-up for tests, written through to the core when it is there ---
    struct LevelKind {
        bool logic = false, bonus = false, tricky = false, borrick = false;
    };
    static void SetCurrentLevel(int index);
    static void SetPlayingActionLevels(bool playing);
    static void SetLevelKind(LevelKind kind);
    static void SetCurrentLogicPuzzleNo(int turn);
    static void SetCurrentMainLevelNo(int number);
    static void ResetForTests();
};

}  // namespace game
