#pragma once
// The whole saved state of the player: currencies, level progress, hints, flags, pets and the
// action-level position, with change notifications (in memory only, never saved).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/save/OrderedMap.h"
#include "game/core/save/OrderedSet.h"

namespace game {

class PlayerData {
public:
    enum class PetType : int32_t { cat = 0, dog = 1, bird = 2, frog = 3 };
    static constexpr std::array<PetType, 4> AllPets{PetType::cat, PetType::dog, PetType::bird, PetType::frog};
    static std::string_view PetName(PetType pet);
    // A pet name (any letter case) or its number "0".."3"; nullopt otherwise.
    static std::optional<PetType> ParsePetType(std::string_view text);

    // Calls into parts that sit beside or after this one. Installed by their owners; an
    // empty hook is skipped, except `savePlayerData`, which when empty writes the record it
    // is given through the encrypted store (what the data manager's save does).
    struct Hooks {
        static inline std::function<void(const PlayerData&)> savePlayerData;  // DataManager.SavePlayerData
        static inline std::function<void(int32_t)> coinsSpent;                 // LevelAnalytics.CoinsSpent
        static inline std::function<void(int32_t)> coinsEarned;                // AchievementEventHandler.OnCoinsEarned
        static inline std::function<void()> hintUsed;                          // AchievementEventHandler.OnHintUsed
    };

    PlayerData();
    // Copies and moves carry the saved state only: listeners stay with the instance they
    // were added to (assigning a loaded record to the live one keeps the live listeners).
    PlayerData(const PlayerData& other);
    PlayerData(PlayerData&& other) noexcept;
    PlayerData& operator=(const PlayerData& other);
    PlayerData& operator=(PlayerData&& other) noexcept;

    int32_t Coins() const { return coins; }
    void SetCoins(int32_t value);
    void SetCoinsForCloudRestore(int32_t value);
    int32_t Gems() const { return gems; }
    void SetGems(int32_t value);
    int32_t Hammers() const { return hammers; }
    void SetHammers(int32_t value);  // saves after a change
    int32_t LastReachedLevel() const { return lastReachedLevel; }
    void SetLastReachedLevel(int32_t value);  // only rises; saves after a rise
    void SetReachedLevelForCloudRestore(int32_t value);

    void SetHintOpen(int32_t level, int32_t hintIndex, bool save);
    bool GetHintOpen(int32_t level, int32_t hintIndex) const;

    // The record's compact JSON form, and reading into a fresh record (SaveStoreError when
    // the text is not a valid record). The same reader serves the legacy plain record.
    std::string ToJson() const;
    static PlayerData FromJson(std::string_view json);
    // Reads what can be read: a member value that cannot be taken keeps the member's default
    // (an entry of a map is passed over alone), and a level position, level to resume at or
    // costume below the least usable value is raised to it; each is told in
    // `problems`. Text that is not a JSON object still throws SaveStoreError.
    static PlayerData FromJson(std::string_view json, std::vector<std::string>* problems);

    // Saved state only.
    bool operator==(const PlayerData& other) const;

    // Public saved members: changing them raises nothing; callers save when it must last.
    OrderedSet<int32_t> completedLevels;
    int32_t lastPlayedLevel = 1;
    OrderedMap<int32_t, OrderedSet<int32_t>> hintsOpened;
    OrderedSet<std::string> flags;
    OrderedMap<PetType, int32_t> selectedPets;
    OrderedMap<PetType, OrderedSet<int32_t>> unlockedPets;
    int32_t activeActionLevel = 1;

    engine::Event<> OnCoinsChanged;
    engine::Event<int32_t> OnCoinsSpent;
    engine::Event<> OnGemsChanged;
    engine::Event<> OnHammersChanged;
    engine::Event<> OnLastReachedLevelChanged;
    engine::Event<int32_t> OnHintsOpenedChanged;

private:
    template <class Other>
    void AssignSavedState(Other&& other);
    void Save() const;

    int32_t coins = 50;
    int32_t gems = 0;
    int32_t hammers = 0;
    int32_t lastReachedLevel = 0;
};

}  // namespace game
