/*
 * Checks that winning a pet changes the player data, the stored save and the request for the pets
 * tutorial together, and that a repeated win changes none of them. Pets are unlocked directly or
 * through the name of the active scene, which a helper sets by loading an empty scene. The level
 * order gives the number at which a pet is won.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/meta/PetUnlocks.h"
#include "support/ServicesFixture.h"

namespace {

using game::PetUnlocks;
using Pet = game::PlayerData::PetType;

class PetUnlocksTest : public test::ServicesTest {
protected:
    void EnterScene(const std::string& name) {
        ASSERT_TRUE(LoadText(name, "{\"scene\":\"" + name + "\",\"objects\":[]}"));
    }
};

TEST_F(PetUnlocksTest, UnlockingAddsThePetSavesAndAsksForTheTutorial) {
    EXPECT_FALSE(PetUnlocks::IsUnlocked(Pet::bird));
    EXPECT_TRUE(PetUnlocks::TryUnlock(Pet::bird));
    EXPECT_TRUE(game::Home::openPetsTutorial);
    EXPECT_TRUE(PetUnlocks::IsUnlocked(Pet::bird));
    EXPECT_FALSE(PetUnlocks::IsUnlocked(Pet::cat));
    // Saved before the caller goes on.
    EXPECT_TRUE(game::PlayerDataLoader::Load().unlockedPets.Find(Pet::bird)->Contains(0));
}

TEST_F(PetUnlocksTest, AnUnlockedPetChangesNothing) {
    ASSERT_TRUE(PetUnlocks::TryUnlock(Pet::dog));
    game::Home::openPetsTutorial = false;
    engine::PlayerPrefs::DeleteAll();  // so that a second save would show
    EXPECT_FALSE(PetUnlocks::TryUnlock(Pet::dog));
    EXPECT_FALSE(game::Home::openPetsTutorial);
    // The store was wiped, so a dog found here could only come from a second save; the data in
    // memory still holds its single entry.
    EXPECT_FALSE(game::PlayerDataLoader::Load().unlockedPets.Find(Pet::dog)->Contains(0));
    EXPECT_EQ(game::CoreAccess::playerData().unlockedPets.Find(Pet::dog)->Count(), 1u);
}

TEST_F(PetUnlocksTest, TheActiveSceneNamesThePet) {
    const std::pair<const char*, Pet> scenes[] = {
        {"Level16", Pet::cat}, {"Level42", Pet::bird}, {"Level48", Pet::dog}, {"Level54", Pet::frog}};
    for (auto [scene, pet] : scenes) {
        EnterScene(scene);
        EXPECT_TRUE(PetUnlocks::TryUnlockForActiveScene()) << scene;
        EXPECT_TRUE(PetUnlocks::IsUnlocked(pet)) << scene;
        EXPECT_FALSE(PetUnlocks::TryUnlockForActiveScene()) << scene;
    }
    game::Home::openPetsTutorial = false;
    // Near misses: a neighbouring number, a longer name that begins with Level16, and a different
    // case. The match must be on the whole, exact name.
    for (const char* other : {"Level15", "Level160", "level16"}) {
        EnterScene(other);
        EXPECT_FALSE(PetUnlocks::TryUnlockForActiveScene()) << other;
    }
    EXPECT_FALSE(PetUnlocks::TryUnlockForScene(""));
    EXPECT_FALSE(game::Home::openPetsTutorial);
}

TEST_F(PetUnlocksTest, UnlockLevelIsThePlaceOfThePetsSceneInTheLevelOrder) {
    engine::Resources::Override("level_order", R"(["Level1","Level16","Level2"])");
    EXPECT_EQ(PetUnlocks::UnlockLevelNo(Pet::cat), 1);
    // The frog's scene, Level54, is missing from this order, which gives 0.
    EXPECT_EQ(PetUnlocks::UnlockLevelNo(Pet::frog), 0);
}

}  // namespace
