#include "game/services/CoreAccess.h"

#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"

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

bool CoreAccess::isLogicLevel() { return SceneTransitionManager::isLogicLevel; }
bool CoreAccess::isBonusLevel() { return SceneTransitionManager::isBonusLevel; }
bool CoreAccess::isTrickyLevel() { return SceneTransitionManager::isTrickyLevel; }
bool CoreAccess::isBorrickLevel() { return SceneTransitionManager::isBorrickLevel; }
int CoreAccess::currentMainLevelNo() { return SceneTransitionManager::currentMainLevelNo; }
void CoreAccess::SetLevelKind(LevelKind kind) {
    SceneTransitionManager::isLogicLevel = kind.logic;
    SceneTransitionManager::isBonusLevel = kind.bonus;
    SceneTransitionManager::isTrickyLevel = kind.tricky;
    SceneTransitionManager::isBorrickLevel = kind.borrick;
}
void CoreAccess::SetCurrentMainLevelNo(int number) { SceneTransitionManager::currentMainLevelNo = number; }
int CoreAccess::currentLogicPuzzleNo() { return SceneTransitionManager::currentLogicPuzzleNo(); }
void CoreAccess::SetCurrentLogicPuzzleNo(int turn) { SceneTransitionManager::setCurrentLogicPuzzleNo(turn); }

void CoreAccess::ResetForTests() {
    DataManager::ResetForTests();
    SceneTransitionManager::ResetForTests();
}

}  // namespace game
