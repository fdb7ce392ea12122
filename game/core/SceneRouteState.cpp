/*
 * Keeps the route in static members that are filled lazily: the level name's getter and setter
 * first call EnsureInitialised, which seeds the level number from the player data. Code that reads
 * currentMainLevelNo directly must make that call itself or may see 0.
 */
#include "game/core/SceneRouteState.h"

#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/core/LevelNames.h"

namespace game {

void SceneRouteState::EnsureInitialised() {
    if (initialised_) return;
    // Set before the player data is read, so a call that comes back here meanwhile returns at
    // once.
    initialised_ = true;
    currentMainLevelNo = DataManager::playerData().lastPlayedLevel;
}

void SceneRouteState::ResetForTests() {
    lastSceneName = "Home";
    watchingAdSceneName = "WatchingAdScene";
    currentMainLevelNo = 0;
    isBorrickLevel = isBonusLevel = isLogicLevel = isTrickyLevel = false;
    currentLogicLevelOrder = 0;
    currentLevelName_.clear();
    hasCurrentLevelName_ = false;
    initialised_ = false;
}

std::string SceneRouteState::currentLevelName() {
    EnsureInitialised();
    // The flag, not emptiness, marks a stored name, so a stored "" is returned as it is.
    if (hasCurrentLevelName_) return currentLevelName_;
    int reached = DataManager::playerData().LastReachedLevel();
    // Past the end of the level order there is no current level: answer "" rather than fail.
    if (reached < 0 || reached >= DataManager::GetLevelOrderCount()) return {};
    return DataManager::GetLevelNameByIndex(reached);
}

void SceneRouteState::setCurrentLevelName(const std::string& name) {
    // Must come first: run later, it would overwrite the number taken from this name with the last
    // played level.
    EnsureInitialised();
    currentLevelName_ = name;
    hasCurrentLevelName_ = true;
    // "Level4_nonInv" gives 4; a name that yields nothing, such as a bonus scene's, leaves the
    // previous number standing.
    if (auto n = LevelNames::MainLevelNumberOrZero(name)) currentMainLevelNo = *n;
}

int SceneRouteState::currentLogicPuzzleNo() { return engine::PlayerPrefs::GetInt("last_logic_puzzle", 0); }
void SceneRouteState::setCurrentLogicPuzzleNo(int value) { engine::PlayerPrefs::SetInt("last_logic_puzzle", value); }

// Matches case-sensitive prefixes. None of them begins another, so the order of the tests does not
// affect the result.
SceneRouteState::Level_Type SceneRouteState::GetLevelType(std::string_view name) {
    using LT = Level_Type;
    if (name.empty()) return LT::Others;
    if (name.starts_with("Level")) return LT::Level;
    if (name.starts_with("Bonus")) return LT::Bonus;
    if (name.starts_with("LogicPuzzle")) return LT::Tricky;
    if (name.starts_with("MGG_")) return LT::MiniGamblingGames;
    for (auto p : {"AttackingEnemy", "CarChase", "Obstacle", "ShootTarget1"})
        if (name.starts_with(p)) return LT::DovirAction;
    for (auto p : {"Alchemy", "Catch_Bats", "CleanUp", "Diamonds", "Falling_Objects", "Find_Pairs", "Make_Potion",
                   "Radial", "Shape_Pieces", "TapInOrder", "Borrick_"})
        if (name.starts_with(p)) return LT::BorrickPuzzle;
    return LT::Others;
}

}  // namespace game
