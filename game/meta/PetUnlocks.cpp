/*
 * Searches the pet and scene table in both directions and records an unlock as costume 0 in the
 * saved player data. The scene-based calls end in TryUnlock, so repeating one changes nothing.
 */
#include "game/meta/PetUnlocks.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/meta/Home.h"
#include "game/services/CoreAccess.h"

namespace game {

bool PetUnlocks::IsUnlocked(PetType pet) {
    // A pet with other costumes but without costume 0 still counts as locked.
    const auto* forms = CoreAccess::playerData().unlockedPets.Find(pet);
    return forms && forms->Contains(0);
}

bool PetUnlocks::TryUnlock(PetType pet) {
    if (IsUnlocked(pet)) return false;
    Home::openPetsTutorial = true;
    CoreAccess::playerData().unlockedPets[pet].Add(0);
    CoreAccess::SavePlayerData();
    return true;
}

bool PetUnlocks::TryUnlockForScene(std::string_view sceneName) {
    if (sceneName.empty()) return false;
    for (const auto& [pet, scene] : unlockScenes)
        if (scene == sceneName) return TryUnlock(pet);
    return false;
}

bool PetUnlocks::TryUnlockForActiveScene() { return TryUnlockForScene(engine::SceneManager::GetActiveScene().name()); }

std::optional<std::string_view> PetUnlocks::SceneFor(PetType pet) {
    for (const auto& [p, scene] : unlockScenes)
        if (p == pet) return scene;
    return std::nullopt;
}

int PetUnlocks::UnlockLevelNo(PetType pet) {
    auto scene = SceneFor(pet);
    if (!scene) return 0;
    int index = CoreAccess::GetLevelOrderIndexOf(*scene);
    // Index 0 doubles as "no level", which lets callers test for a result above 0.
    return index < 0 ? 0 : index;
}

}  // namespace game
