#include "game/services/CoreAccess.h"

#include "engine/io/PlayerPrefs.h"

#if __has_include("game/core/DataManager.h")
#include "game/core/DataManager.h"
#define GAME_CORE_HAS_DATA_MANAGER 1
#else
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "game/core/save/PlayerDataLoader.h"
#endif

#if __has_include("game/core/SceneTransitionManager.h")
#include "game/core/SceneTransitionManager.h"
#define GAME_CORE_HAS_ROUTER 1
#endif

namespace game {
namespace {

constexpr const char* LogicPuzzleKey = "last_logic_puzzle";

#ifndef GAME_CORE_HAS_DATA_MANAGER
struct DataState {
    std::optional<PlayerData> playerData;
    int currentLevel = -1;
    bool playingActionLevels = false;
    std::optional<std::vector<std::string>> levelOrder;
};
DataState& D() {
    static DataState d;
    return d;
}
const std::vector<std::string>& LevelOrder() {
    auto& d = D();
    if (!d.levelOrder) {
        d.levelOrder.emplace();
        if (auto text = engine::Resources::LoadText("level_order")) {
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_array())
                for (auto& v : j)
                    if (v.is_string()) d.levelOrder->push_back(v.get<std::string>());
        }
    }
    return *d.levelOrder;
}
#endif

#ifndef GAME_CORE_HAS_ROUTER
struct RouterState {
    CoreAccess::LevelKind kind;
    int currentMainLevelNo = 0;
};
RouterState& R() {
    static RouterState r;
    return r;
}
#endif

}  // namespace

#ifdef GAME_CORE_HAS_DATA_MANAGER
PlayerData& CoreAccess::playerData() { return DataManager::playerData(); }
void CoreAccess::SavePlayerData() { DataManager::SavePlayerData(); }
int CoreAccess::currentLevel() { return DataManager::currentLevel(); }
bool CoreAccess::playingActionLevels() { return DataManager::playingActionLevels; }
std::string CoreAccess::PeekLevelNameByIndex(int index) { return DataManager::PeekLevelNameByIndex(index); }
int CoreAccess::GetLevelOrderCount() { return DataManager::GetLevelOrderCount(); }
int CoreAccess::GetLevelOrderIndexOf(std::string_view levelName) { return DataManager::GetLevelOrderIndexOf(levelName); }
void CoreAccess::SetCurrentLevel(int index) { DataManager::setCurrentLevel(index); }
void CoreAccess::SetPlayingActionLevels(bool playing) { DataManager::playingActionLevels = playing; }
#else
PlayerData& CoreAccess::playerData() {
    auto& d = D();
    if (!d.playerData) d.playerData = PlayerDataLoader::Load();
    return *d.playerData;
}
void CoreAccess::SavePlayerData() {
    if (D().playerData) PlayerDataLoader::Save(*D().playerData);
}
int CoreAccess::currentLevel() { return D().currentLevel == -1 ? playerData().LastReachedLevel() : D().currentLevel; }
bool CoreAccess::playingActionLevels() { return D().playingActionLevels; }
std::string CoreAccess::PeekLevelNameByIndex(int index) {
    const auto& order = LevelOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return {};
    return order[static_cast<size_t>(index)];
}
int CoreAccess::GetLevelOrderCount() { return static_cast<int>(LevelOrder().size()); }
int CoreAccess::GetLevelOrderIndexOf(std::string_view levelName) {
    const auto& order = LevelOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == levelName) return static_cast<int>(i);
    return -1;
}
void CoreAccess::SetCurrentLevel(int index) { D().currentLevel = index; }
void CoreAccess::SetPlayingActionLevels(bool playing) { D().playingActionLevels = playing; }
#endif

#ifdef GAME_CORE_HAS_ROUTER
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
#else
bool CoreAccess::isLogicLevel() { return R().kind.logic; }
bool CoreAccess::isBonusLevel() { return R().kind.bonus; }
bool CoreAccess::isTrickyLevel() { return R().kind.tricky; }
bool CoreAccess::isBorrickLevel() { return R().kind.borrick; }
int CoreAccess::currentMainLevelNo() { return R().currentMainLevelNo; }
void CoreAccess::SetLevelKind(LevelKind kind) { R().kind = kind; }
void CoreAccess::SetCurrentMainLevelNo(int number) { R().currentMainLevelNo = number; }
#endif

// The router keeps the logic-puzzle turn in the preferences; so does this.
int CoreAccess::currentLogicPuzzleNo() { return engine::PlayerPrefs::GetInt(LogicPuzzleKey, 0); }
void CoreAccess::SetCurrentLogicPuzzleNo(int turn) { engine::PlayerPrefs::SetInt(LogicPuzzleKey, turn); }

void CoreAccess::ResetForTests() {
#ifdef GAME_CORE_HAS_DATA_MANAGER
    DataManager::ResetForTests();
#else
    D() = DataState{};
#endif
#ifdef GAME_CORE_HAS_ROUTER
    SceneTransitionManager::ResetForTests();
#else
    R() = RouterState{};
#endif
}

}  // namespace game
