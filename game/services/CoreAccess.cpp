/*
 * Passes each call straight to DataManager or SceneRouteState and keeps no copy of what it reads.
 * The level-kind flags, playingActionLevels and currentMainLevelNo are plain static variables,
 * read and written directly, while the other calls go through the core's own functions.
 * playerData() hands out a reference, so a caller changes the record in place and then calls
 * SavePlayerData() to have it saved.
 */
#include "game/services/CoreAccess.h"

#include "game/core/DataManager.h"
#include "game/core/SceneRouteState.h"

namespace game {

PlayerData& CoreAccess::playerData() { return DataManager::playerData(); }
void CoreAccess::SavePlayerData() { DataManager::SavePlayerData(); }
int CoreAccess::currentLevel() { return DataManager::currentLevel(); }
bool CoreAccess::playingActionLevels() { return DataManager::playingActionLevels; }
std::string CoreAccess::PeekLevelNameByIndex(int index) { return DataManager::PeekLevelNameByIndex(index); }
int CoreAccess::GetLevelOrderCount() { return DataManager::GetLevelOrderCount(); }
int CoreAccess::GetLevelOrderIndexOf(std::string_view levelName) { return DataManager::GetLevelOrderIndexOf(levelName); }
void CoreAccess::SetCurrentLevel(int index) { DataManager::setCurrentLevel(index); }
void CoreAccess::SetPlayingActionLevels(bool playing) { DataManager::playingActionLevels = playing; }

bool CoreAccess::isLogicLevel() { return SceneRouteState::isLogicLevel; }
bool CoreAccess::isBonusLevel() { return SceneRouteState::isBonusLevel; }
bool CoreAccess::isTrickyLevel() { return SceneRouteState::isTrickyLevel; }
bool CoreAccess::isBorrickLevel() { return SceneRouteState::isBorrickLevel; }
int CoreAccess::currentMainLevelNo() { return SceneRouteState::currentMainLevelNo; }
// Overwrites all four flags together, so one left at its default is cleared: a kind with only
// bonus set, applied after a logic level, leaves logic, tricky and borrick false.
void CoreAccess::SetLevelKind(LevelKind kind) {
    SceneRouteState::isLogicLevel = kind.logic;
    SceneRouteState::isBonusLevel = kind.bonus;
    SceneRouteState::isTrickyLevel = kind.tricky;
    SceneRouteState::isBorrickLevel = kind.borrick;
}
void CoreAccess::SetCurrentMainLevelNo(int number) { SceneRouteState::currentMainLevelNo = number; }
int CoreAccess::currentLogicPuzzleNo() { return SceneRouteState::currentLogicPuzzleNo(); }
void CoreAccess::SetCurrentLogicPuzzleNo(int turn) { SceneRouteState::setCurrentLogicPuzzleNo(turn); }

// Both halves are reset, since the state behind this class is split between the two.
void CoreAccess::ResetForTests() {
    DataManager::ResetForTests();
    SceneRouteState::ResetForTests();
}

}  // namespace game
