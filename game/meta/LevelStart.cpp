#include "game/meta/LevelStart.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/SceneRouteState.h"

namespace game {
namespace {

// N of a scene "LogicPuzzle" + N.
std::optional<int> LogicPuzzleNumber(const std::string& scene) {
    constexpr std::string_view prefix = "LogicPuzzle";
    if (!scene.starts_with(prefix) || scene.size() == prefix.size()) return std::nullopt;
    int n = 0;
    const char* end = scene.data() + scene.size();
    auto [at, error] = std::from_chars(scene.data() + prefix.size(), end, n);
    if (error != std::errc() || at != end) return std::nullopt;
    return n;
}

}  // namespace

using STM = SceneRouteState;

LevelStart::Kind LevelStart::KindOf(const std::string& name) {
    if (name.starts_with("LevelTricky")) return Kind::Tricky;
    if (name.starts_with("Level")) return Kind::Plain;
    if (name.starts_with("Bonus")) return Kind::Bonus;
    return Kind::Borrick;
}

void LevelStart::ClearLevelKindFlags() { STM::isBorrickLevel = STM::isBonusLevel = STM::isLogicLevel = STM::isTrickyLevel = false; }

void LevelStart::SetLevelKindFlags(Kind kind) {
    ClearLevelKindFlags();
    STM::isTrickyLevel = kind == Kind::Tricky;
    STM::isBonusLevel = kind == Kind::Bonus;
    STM::isBorrickLevel = kind == Kind::Borrick;
}

void LevelStart::OpenLevelAt(int index) {
    std::string name = DataManager::GetLevelNameByIndex(index);
    OpenLevel(index, name, KindOf(name));
}

void LevelStart::OpenLevel(int index, const std::string& name, Kind kind) {
    SetLevelKindFlags(kind);
    STM::setCurrentLevelName(name);
    DataManager::setCurrentLevel(index);
    SceneNavigator::Get().SendLevelLogs(DataManager::currentLevel());
    SceneNavigator::Get().OpenScene(kind == Kind::Bonus ? "BonusMain" : name);
}

void LevelStart::TakeDirectlyOpened(const std::string& scene) {
    if (int index = DataManager::GetLevelOrderIndexOf(scene); index >= 0) {
        SetLevelKindFlags(KindOf(scene));
        STM::setCurrentLevelName(scene);
        DataManager::setCurrentLevel(index);
        return;
    }
    if (std::optional<int> puzzle = LogicPuzzleNumber(scene)) {
        // Alone, it is the last puzzle of its turn: solving it opens the win screen.
        ClearLevelKindFlags();
        STM::isLogicLevel = true;
        STM::setCurrentLogicPuzzleNo(*puzzle);
        STM::currentLogicLevelOrder = 2;
        return;
    }
    if (const int* number = DataManager::actionOrder().Find(scene)) {
        ClearLevelKindFlags();
        DataManager::playingActionLevels = true;
        // The run restarts and goes on from the level it is in, as it would had it got there.
        DataManager::playerData().activeActionLevel = *number;
        return;
    }
    if (scene == "BonusMain") TakeBonusEntry();
}

// The bonus entry screen on its own stands for the bonus level a player meets next: the first
// one from the level reached on, else the first of the order.
void LevelStart::TakeBonusEntry() {
    const int count = DataManager::GetLevelOrderCount();
    const int reached = DataManager::playerData().LastReachedLevel();
    for (int from : {std::clamp(reached, 0, count), 0})
        for (int index = from; index < count; ++index)
            if (std::string name = DataManager::GetLevelNameByIndex(index); KindOf(name) == Kind::Bonus) {
                SetLevelKindFlags(Kind::Bonus);
                STM::setCurrentLevelName(name);
                DataManager::setCurrentLevel(index);
                return;
            }
}

}  // namespace game
