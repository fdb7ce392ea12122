/*
 * Answers questions about the current level's hints from the router's and the data manager's
 * static state, holding none itself. CurrentKind picks the kind, SlotCount bounds the slots and
 * Key names each one; IsOpened and Open use that key both as a range check and, outside numbered
 * levels, as the stored flag. NextToSell combines IsShown and IsOpened to find the one hint on
 * sale.
 */
#include "game/flow/hints/LevelHints.h"

#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/localization/Strings.h"

namespace game {
namespace {

using STM = SceneTransitionManager;

// The scene of the action level being played (its hints are named by its family).
std::string ActionKeyStem() {
    int active = DataManager::playerData().activeActionLevel;
    std::string scene;
    // If no entry carries the active number, scene stays empty, no search below matches and the
    // attacking stem is returned.
    for (const auto& [name, number] : DataManager::actionOrder())
        if (number == active) {
            scene = name;
            break;
        }
    if (scene.find("Car") != std::string::npos) return "hint_action_car_chase_";
    if (scene.find("Obstacle") != std::string::npos) return "hint_action_obstacle_";
    if (scene.find("Shoot") != std::string::npos) return "hint_action_target_";
    return "hint_action_attacking_";
}

}  // namespace

LevelHints::Kind LevelHints::CurrentKind() {
    // The Borrick flag is tested before the others, so it wins if several are set; the name prefix
    // then separates the ten-slot series from the single-hint levels.
    if (STM::isBorrickLevel) return STM::currentLevelName().starts_with("Borrick_") ? Kind::BorrickSeries : Kind::Borrick;
    if (STM::isBonusLevel) return Kind::Bonus;
    if (STM::isLogicLevel) return Kind::Logic;
    if (DataManager::playingActionLevels) return Kind::Action;
    if (STM::isTrickyLevel) return Kind::Tricky;
    return Kind::Numbered;
}

int LevelHints::SlotCount(Kind kind) {
    switch (kind) {
        case Kind::BorrickSeries: return 10;
        case Kind::Borrick: return 1;
        case Kind::Bonus: return 3;
        case Kind::Logic: return 1;
        case Kind::Action: return 5;
        case Kind::Tricky: return 10;
        case Kind::Numbered: return 10;
    }
    return 0;
}

std::string LevelHints::Key(int slot) {
    Kind kind = CurrentKind();
    // The empty key is the signal for a slot out of range: IsOpened then answers false and Open
    // stores nothing.
    if (slot < 0 || slot >= SlotCount(kind)) return {};
    std::string i = std::to_string(slot);
    switch (kind) {
        // Kinds with a single slot leave the slot number out of the key.
        case Kind::Borrick: return "hint_" + STM::currentLevelName();
        case Kind::Logic: return "hint_Logic" + std::to_string(STM::currentLogicPuzzleNo());
        case Kind::Action: return ActionKeyStem() + i;
        // Level 12, slot 3 gives "hint12_3". For the other kinds the key is also the saved flag's
        // name, so changing its format would make opened hints look closed.
        case Kind::Numbered: return "hint" + std::to_string(STM::currentMainLevelNo) + "_" + i;
        case Kind::BorrickSeries:
        case Kind::Bonus:
        case Kind::Tricky: return "hint_" + STM::currentLevelName() + "_" + i;
    }
    return {};
}

bool LevelHints::IsShown(int slot) {
    Kind kind = CurrentKind();
    if (slot < 0 || slot >= SlotCount(kind)) return false;
    switch (kind) {
        // A bonus level has a third hint slot, but its panel shows two.
        case Kind::Bonus: return slot < 2;
        case Kind::Borrick:
        case Kind::Logic: return slot == 0;
        // For these kinds the text table decides: a slot without a string under its key is neither
        // shown nor sold.
        default: return Strings::HasKey(Key(slot));
    }
}

bool LevelHints::IsOpened(int slot) {
    std::string key = Key(slot);
    if (key.empty()) return false;
    PlayerData& pd = DataManager::playerData();
    if (CurrentKind() == Kind::Numbered) return pd.GetHintOpen(STM::currentMainLevelNo, slot);
    return pd.flags.Contains(key);
}

void LevelHints::Open(int slot) {
    std::string key = Key(slot);
    if (key.empty()) return;
    PlayerData& pd = DataManager::playerData();
    if (CurrentKind() == Kind::Numbered) {
        pd.SetHintOpen(STM::currentMainLevelNo, slot, true);
        return;
    }
    pd.flags.Add(key);
    pd.OnHintsOpenedChanged.Invoke(slot);
    DataManager::SavePlayerData();
}

// With slots 0 and 1 opened and slot 2 shown, this returns 2. Slots not shown are stepped over, so
// a bonus level never offers its slot 2.
std::optional<int> LevelHints::NextToSell() {
    int count = SlotCount(CurrentKind());
    for (int i = 0; i < count; ++i)
        if (IsShown(i) && !IsOpened(i)) return i;
    return std::nullopt;
}

bool LevelHints::AreAllUnlocked() { return !NextToSell().has_value(); }

}  // namespace game
