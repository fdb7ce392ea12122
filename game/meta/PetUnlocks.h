#pragma once
// Which level scene gives which pet, and unlocking it.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "game/core/save/PlayerData.h"

namespace game {

class PetUnlocks {
public:
    using PetType = PlayerData::PetType;
    static constexpr PetType FirstPet = PetType::cat;
    // Searched in this order.
    static constexpr std::array<std::pair<PetType, std::string_view>, 4> unlockScenes{{
        {PetType::cat, "Level16"},
        {PetType::bird, "Level42"},
        {PetType::dog, "Level48"},
        {PetType::frog, "Level54"},
    }};

    // Costume 0 (the pet itself) is owned.
    static bool IsUnlocked(PetType pet);
    // When the pet is locked: asks the home screen for the pets tutorial, adds costume 0 and
    // saves the player data; answers whether it was locked. An unlocked pet changes nothing.
    static bool TryUnlock(PetType pet);
    // TryUnlock of the pet whose scene is exactly `sceneName`; false for any other name.
    static bool TryUnlockForScene(std::string_view sceneName);
    static bool TryUnlockForActiveScene();
    static std::optional<std::string_view> SceneFor(PetType pet);
    // The level-order index of the pet's scene; 0 when it is not in the level order.
    static int UnlockLevelNo(PetType pet);
};

}  // namespace game
