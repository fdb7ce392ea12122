#pragma once
// The hints of the level being played: how many slots its kind has, each slot's text key,
// whether a slot is shown and opened, and opening one. Numbered levels keep their opened
// hints in the player's opened-hints record, every other kind as player-data flags named by
// the key. Hints are sold strictly in order and only in slots that are shown.
#include <optional>
#include <string>

namespace game {

class LevelHints {
public:
    // Tested in this order against the router's level-kind flags.
    enum class Kind { BorrickSeries, Borrick, Bonus, Logic, Action, Tricky, Numbered };

    static Kind CurrentKind();
    // The most slots a kind can have.
    static int SlotCount(Kind kind);
    // The text key of slot `slot` of the current level ("" beyond the kind's slots).
    static std::string Key(int slot);
    // Whether the slot holds a hint the panel shows.
    static bool IsShown(int slot);
    static bool IsOpened(int slot);
    // Stores the slot as opened (numbered levels notify and save through the record; other
    // kinds raise the record's hint notification and save the player data).
    static void Open(int slot);
    // The first shown slot that is not opened yet; none when every shown hint is open.
    static std::optional<int> NextToSell();
    // True when every shown hint is opened (also when the level has none).
    static bool AreAllUnlocked();
};

}  // namespace game
