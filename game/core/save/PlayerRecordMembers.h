#pragma once
// The members of the player record's JSON form, shared by its two readers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game::record {

enum class Member {
    coins, gems, hammers, completedLevels, lastReachedLevel, lastPlayedLevel,
    hintsOpened, flags, selectedPets, unlockedPets, activeActionLevel,
};

inline constexpr std::array<std::string_view, 11> kMemberNames{
    "coins", "gems", "hammers", "completedLevels", "lastReachedLevel", "lastPlayedLevel",
    "hintsOpened", "flags", "selectedPets", "unlockedPets", "activeActionLevel",
};

// The greatest level position, level to resume at and action level the readers take: no level
// order comes near it, and stepping on from it stays far from overflow.
inline constexpr int32_t kMaxLevelNumber = 1'000'000;

// The integer members read, applied to the record once the whole text has been read.
using IntMembers = std::array<std::optional<int32_t>, kMemberNames.size()>;

inline bool IsArrayMember(Member m) { return m == Member::completedLevels || m == Member::flags; }
inline bool IsMapMember(Member m) {
    return m == Member::hintsOpened || m == Member::selectedPets || m == Member::unlockedPets;
}
inline bool IsIntMember(Member m) { return !IsArrayMember(m) && !IsMapMember(m); }

inline std::optional<Member> ExactMember(std::string_view name) {
    for (size_t i = 0; i < kMemberNames.size(); ++i)
        if (name == kMemberNames[i]) return static_cast<Member>(i);
    return std::nullopt;
}

}  // namespace game::record
