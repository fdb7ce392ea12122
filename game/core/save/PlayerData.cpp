/*
 * Applies the rules for changing, copying and comparing a player's state. Ordinary setters store
 * the value and raise the matching event; those for hammers and the last reached level then save,
 * the hint setter saves on request, and coin and gem changes leave saving to the caller. The
 * cloud-restore setters neither save nor call hooks. Copying, moving and comparing cover the saved
 * fields and leave the events out.
 */
#include "game/core/save/PlayerData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

#include "game/core/save/PlayerDataLoader.h"

namespace game {

namespace {

// Order must follow PetType's numbers, since names and pets are converted by casting the index.
constexpr std::array<std::string_view, 4> kPetNames{"cat", "dog", "bird", "frog"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Differences of two 32-bit balances can exceed 32 bits; the reports take the amount capped
// so that it stays positive.
int32_t Amount(int32_t from, int32_t to) {
    // Widened before subtracting: from -2000000000 to 2000000000 is 4000000000, which is then
    // capped at 2147483647.
    int64_t diff = static_cast<int64_t>(to) - static_cast<int64_t>(from);
    if (diff < 0) diff = -diff;
    return static_cast<int32_t>(std::min<int64_t>(diff, std::numeric_limits<int32_t>::max()));
}

template <class F, class... A>
void Report(const F& hook, A... args) {
    // Calling an empty std::function would throw, hence the test.
    if (hook) hook(args...);
}

}  // namespace

std::string_view PlayerData::PetName(PetType pet) { return kPetNames.at(static_cast<size_t>(pet)); }

std::optional<PlayerData::PetType> PlayerData::ParsePetType(std::string_view text) {
    for (size_t i = 0; i < kPetNames.size(); ++i)  // the names as written, before other letter cases
        if (text == kPetNames[i]) return static_cast<PetType>(i);
    for (size_t i = 0; i < kPetNames.size(); ++i)
        if (EqualsIgnoreCase(text, kPetNames[i])) return static_cast<PetType>(i);
    // The whole text must be a number from 0 to 3: "2" gives bird, while "2x", "4" and empty text
    // give nullopt.
    int32_t number = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc{} || end != text.data() + text.size() || number < 0 || number >= 4) return std::nullopt;
    return static_cast<PetType>(number);
}

// Gives each pet an entry from the start, in AllPets order, so a fresh record already lists them
// all when written.
PlayerData::PlayerData() {
    for (PetType pet : AllPets) {
        selectedPets.Set(pet, -1);
        unlockedPets.Set(pet, {});
    }
}

// Serves both copy and move. Forwarding `other` repeatedly is sound because each expression moves
// out one container and leaves the rest intact. A new saved field must be added here and in
// operator==, or copies would silently lose it.
template <class Other>
void PlayerData::AssignSavedState(Other&& other) {
    coins = other.coins;
    gems = other.gems;
    hammers = other.hammers;
    completedLevels = std::forward<Other>(other).completedLevels;
    lastReachedLevel = other.lastReachedLevel;
    lastPlayedLevel = other.lastPlayedLevel;
    hintsOpened = std::forward<Other>(other).hintsOpened;
    flags = std::forward<Other>(other).flags;
    selectedPets = std::forward<Other>(other).selectedPets;
    unlockedPets = std::forward<Other>(other).unlockedPets;
    activeActionLevel = other.activeActionLevel;
}

PlayerData::PlayerData(const PlayerData& other) { AssignSavedState(other); }

PlayerData::PlayerData(PlayerData&& other) noexcept { AssignSavedState(std::move(other)); }

PlayerData& PlayerData::operator=(const PlayerData& other) {
    if (this != &other) AssignSavedState(other);
    return *this;
}

PlayerData& PlayerData::operator=(PlayerData&& other) noexcept {
    if (this != &other) AssignSavedState(std::move(other));
    return *this;
}

bool PlayerData::operator==(const PlayerData& other) const {
    return coins == other.coins && gems == other.gems && hammers == other.hammers &&
           completedLevels == other.completedLevels && lastReachedLevel == other.lastReachedLevel &&
           lastPlayedLevel == other.lastPlayedLevel && hintsOpened == other.hintsOpened && flags == other.flags &&
           selectedPets == other.selectedPets && unlockedPets == other.unlockedPets &&
           activeActionLevel == other.activeActionLevel;
}

void PlayerData::Save() const {
    if (Hooks::savePlayerData) Hooks::savePlayerData(*this);
    else PlayerDataLoader::Save(*this);
}

// Going from 50 to 30 raises OnCoinsSpent(20) and the coinsSpent hook while Coins() still returns
// 50; OnCoinsChanged listeners then read 30.
void PlayerData::SetCoins(int32_t value) {
    if (value == coins) return;
    // Spent and earned are told while the old balance still stands.
    if (value < coins) {
        int32_t spent = Amount(coins, value);
        OnCoinsSpent(spent);
        Report(Hooks::coinsSpent, spent);
    } else {
        Report(Hooks::coinsEarned, Amount(coins, value));
    }
    coins = value;
    OnCoinsChanged();
}

void PlayerData::SetCoinsForCloudRestore(int32_t value) { coins = value; }

void PlayerData::SetGems(int32_t value) {
    if (value == gems) return;
    gems = value;
    OnGemsChanged();
}

void PlayerData::SetHammers(int32_t value) {
    if (value == hammers) return;
    hammers = value;
    OnHammersChanged();
    Save();
}

// The new level is stored before the event and the save, so both see it.
void PlayerData::SetLastReachedLevel(int32_t value) {
    if (value <= lastReachedLevel) return;
    lastReachedLevel = value;
    OnLastReachedLevelChanged();
    Save();
}

// Unlike SetLastReachedLevel, this can also lower the level.
void PlayerData::SetReachedLevelForCloudRestore(int32_t value) {
    if (value == lastReachedLevel) return;
    lastReachedLevel = value;
    OnLastReachedLevelChanged();
}

void PlayerData::SetHintOpen(int32_t level, int32_t hintIndex, bool save) {
    // Indexing adds an empty set for a level not seen before. Add returns false for a hint already
    // open, so repeats raise no event and count no use, though a requested save still happens.
    if (hintsOpened[level].Add(hintIndex)) {
        OnHintsOpenedChanged(hintIndex);
        if (save) Report(Hooks::hintUsed);
    }
    if (save) Save();
}

bool PlayerData::GetHintOpen(int32_t level, int32_t hintIndex) const {
    // Find leaves the map unchanged, so asking about a level adds no entry to the record.
    const OrderedSet<int32_t>* hints = hintsOpened.Find(level);
    return hints && hints->Contains(hintIndex);
}

}  // namespace game
