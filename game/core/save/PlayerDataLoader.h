#pragma once
// Loading and saving the player record: the encrypted record first, else the legacy plain
// record (converted once), else a new record. A stored record that cannot be read is kept
// under a backup key and reported; the game then starts from the legacy or a new record. A
// record read only in part (a member it cannot take keeps its default) is kept the same way
// before anything can replace it, and the part that was read is used. A record past a size the
// game's own records never reach is not read at all: it is kept aside whole in a file of the
// player's data folder, which the log names.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/core/save/PlayerData.h"

namespace game {

class PlayerDataLoader {
public:
    static constexpr std::string_view SaveKeyName = "playerDataSafe";
    static constexpr std::string_view LegacyKey = "playerData";
    // An unreadable record named N is kept under N + BackupSuffix; when that key already
    // holds a different value, under N + BackupSuffix + "_2", "_3", ... (never overwritten).
    static constexpr std::string_view BackupSuffix = "_unreadable_backup";
    // The largest stored encrypted record read (its text); a record of 300,000 flags is about a
    // tenth of it. The plain legacy record may be as large as a record's decompressed text.
    static constexpr size_t MaxStoredSize = 16u << 20;
    // A record too large to read, N, is kept in the data folder as N + TooLargeSuffix (then
    // N + TooLargeSuffix + "_2", ... when that file holds another text).
    static constexpr std::string_view TooLargeSuffix = ".too-large.txt";

    // Coins already granted that are still on their way into the balance (a coin award's
    // flying icons); installed by their owner. A save writes them with the balance, so a
    // process ended mid-flight loses none.
    static inline std::function<int64_t()> coinsInFlight;

    static PlayerData Load();
    // Writes the whole record as the encrypted record; does not flush the store.
    static void Save(const PlayerData& data);
};

}  // namespace game
