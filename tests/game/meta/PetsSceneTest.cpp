// The pets screen: the first-visit tutorial and its gem gift, the gem offer of later visits,
// the costume panel's paging, rewarded and bought costumes, the saved choice and the bubble
// of a locked pet, through pointer taps.
#include <string>

#include "engine/io/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/meta/PetUnlocks.h"
#include "game/meta/PetsScene.h"
#include "game/meta/PopupRewardedGem.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"

namespace {

using game::DataManager;
using game::PetsScene;
using Pet = game::PlayerData::PetType;

class PetsSceneTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"Shop"});
    }
    // A visit after the first, with the cat won.
    PetsScene* Visit(bool firstVisit = false) {
        game::PetUnlocks::TryUnlockForScene("Level16");
        if (!firstVisit) DataManager::playerData().flags.Add(std::string(PetsScene::TutorialFlag));
        EXPECT_TRUE(Load("Pets"));
        return Get<PetsScene>("Screen");
    }
    static bool Shown(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    void TapAt(const char* path) { test::Tap(Find(path)); }
    std::string ButtonText() { return Get<engine::Text>("Canvas/Upgrade/Button/Text")->text(); }
    void OpenCatCostume(int costume) {
        TapAt("Canvas/Normal/Cat/Unlocked/Costumes");
        for (int i = 0; i < costume; ++i) TapAt("Canvas/Upgrade/ArrowRight");
    }
    static void RewardedReady() {
        test::AdStandIns::Start(false, true);
    }
};

TEST_F(PetsSceneTest, WonCatIsShownInItsCostumeTheOthersLocked) {
    Visit();
    EXPECT_TRUE(Shown("Canvas/Normal/Cat/Unlocked"));
    EXPECT_FALSE(Shown("Canvas/Normal/Cat/Locked"));
    EXPECT_TRUE(Shown("Canvas/Normal/Dog/Locked"));
    EXPECT_FALSE(Shown("Canvas/Normal/Dog/Unlocked"));
    // The first look at an unlocked pet selects the pet itself, saved.
    DataManager::ResetPlayerData();
    EXPECT_EQ(*DataManager::playerData().selectedPets.Find(Pet::cat), 0);
    EXPECT_EQ(Get<engine::Image>("Canvas/Normal/Cat/Unlocked")->sprite.name, "pet_cat_0");
}

// A stored costume the scene has no picture for shows the pet itself and stays stored.
TEST_F(PetsSceneTest, UnknownStoredCostumeShowsThePetItself) {
    DataManager::playerData().selectedPets[Pet::cat] = 9;
    Visit();
    EXPECT_EQ(Get<engine::Image>("Canvas/Normal/Cat/Unlocked")->sprite.name, "pet_cat_0");
    EXPECT_EQ(*DataManager::playerData().selectedPets.Find(Pet::cat), 9);
}

// The play control opens the last played level, cut to the level order's end and stored so.
TEST_F(PetsSceneTest, PlayOpensTheLastPlayedLevelCutToTheEnd) {
    DataManager::playerData().lastPlayedLevel = 9;
    Visit();
    TapAt("Canvas/Normal/PlayButton");
    EXPECT_EQ(SettledScene(), "Level4");
    EXPECT_EQ(DataManager::playerData().lastPlayedLevel, 5);
    EXPECT_EQ(DataManager::currentLevel(), 5);
}

TEST_F(PetsSceneTest, FirstVisitPlaysTheTutorialThenGrantsTheGems) {
    RewardedReady();
    PetsScene::giveGems = true;
    Visit(true);
    EXPECT_TRUE(Shown("Canvas/Tutorial/Pop1"));
    EXPECT_FALSE(game::PopupRewardedGem::isOpen);
    Seconds(0.6);
    TapAt("Canvas/Tutorial");
    EXPECT_TRUE(Shown("Canvas/Tutorial/Pop2"));
    EXPECT_EQ(DataManager::playerData().Gems(), 0);
    Seconds(0.6);
    TapAt("Canvas/Tutorial");
    EXPECT_FALSE(Shown("Canvas/Tutorial"));
    EXPECT_FALSE(PetsScene::giveGems);
    DataManager::ResetPlayerData();
    EXPECT_EQ(DataManager::playerData().Gems(), 50);
    EXPECT_TRUE(DataManager::playerData().flags.Contains(std::string(PetsScene::TutorialFlag)));

    // The next visits: no tutorial, no second gift; with an ad ready, the gem offer.
    Visit();
    EXPECT_FALSE(Shown("Canvas/Tutorial"));
    EXPECT_TRUE(game::PopupRewardedGem::isOpen);
    EXPECT_TRUE(Shown("Canvas/GemPopup"));
    EXPECT_EQ(DataManager::playerData().Gems(), 50);
}

TEST_F(PetsSceneTest, LaterVisitWithTheGiftGrantsItAtOnce) {
    PetsScene::giveGems = true;
    Visit();
    EXPECT_EQ(DataManager::playerData().Gems(), 50);
    EXPECT_FALSE(game::PopupRewardedGem::isOpen);
}

TEST_F(PetsSceneTest, PagingWrapsBothWays) {
    PetsScene* pets = Visit();
    TapAt("Canvas/Normal/Cat/Unlocked/Costumes");
    EXPECT_TRUE(Shown("Canvas/Upgrade"));
    EXPECT_FALSE(Shown("Canvas/Normal"));
    EXPECT_EQ(ButtonText(), game::Strings::Get("pets_select"));
    TapAt("Canvas/Upgrade/ArrowLeft");
    EXPECT_EQ(pets->selectedPetIndexToUpgade, 3);
    EXPECT_EQ(ButtonText(), "100<sprite name=gem>");
    EXPECT_EQ(Get<engine::Image>("Canvas/Upgrade/Artwork")->sprite.name, "pet_cat_3");
    TapAt("Canvas/Upgrade/ArrowRight");
    EXPECT_EQ(pets->selectedPetIndexToUpgade, 0);
    TapAt("Canvas/Upgrade/Close");
    EXPECT_FALSE(Shown("Canvas/Upgrade"));
    EXPECT_TRUE(Shown("Canvas/Normal"));
}

TEST_F(PetsSceneTest, SecondCostumeIsFreeForARewardedAd) {
    Visit();
    RewardedReady();
    OpenCatCostume(1);
    EXPECT_EQ(ButtonText(), game::Strings::Get("pets_free"));
    EXPECT_TRUE(Shown("Canvas/Upgrade/Button/AdIcon"));
    TapAt("Canvas/Upgrade/Button");
    ASSERT_TRUE(Until([&] { return ButtonText() == game::Strings::Get("pets_select"); }, 10));
    EXPECT_FALSE(Shown("Canvas/Upgrade/Button/AdIcon"));
    DataManager::ResetPlayerData();
    EXPECT_TRUE(DataManager::playerData().unlockedPets.Find(Pet::cat)->Contains(1));
    EXPECT_EQ(AnalyticsEvents("c_buy_pet_item"), 1);
}

// Costume 3 costs 100 gems: with 99 the shop opens and nothing is taken.
TEST_F(PetsSceneTest, CostumeThreeIsBoughtWithAHundredGems) {
    DataManager::playerData().SetGems(99);
    Visit();
    OpenCatCostume(3);
    TapAt("Canvas/Upgrade/Button");
    EXPECT_EQ(SettledScene(), "Shop");
    EXPECT_EQ(DataManager::playerData().Gems(), 99);
    EXPECT_FALSE(DataManager::playerData().unlockedPets.Find(Pet::cat)->Contains(3));

    DataManager::playerData().SetGems(100);
    Visit();
    OpenCatCostume(3);
    TapAt("Canvas/Upgrade/Button");
    EXPECT_EQ(ButtonText(), game::Strings::Get("pets_select"));
    DataManager::ResetPlayerData();
    EXPECT_EQ(DataManager::playerData().Gems(), 0);
    EXPECT_TRUE(DataManager::playerData().unlockedPets.Find(Pet::cat)->Contains(3));
    EXPECT_EQ(ActiveScene(), "Pets");
}

// The choice reaches the store at once, without waiting for another save.
TEST_F(PetsSceneTest, ChosenCostumeIsSavedAtTheChange) {
    DataManager::playerData().unlockedPets[Pet::cat].Add(2);
    Visit();
    OpenCatCostume(2);
    TapAt("Canvas/Upgrade/Button");
    EXPECT_TRUE(Shown("Canvas/Normal"));
    EXPECT_EQ(Get<engine::Image>("Canvas/Normal/Cat/Unlocked")->sprite.name, "pet_cat_2");
    DataManager::ResetPlayerData();
    EXPECT_EQ(*DataManager::playerData().selectedPets.Find(Pet::cat), 2);
}

TEST_F(PetsSceneTest, LockedPetTellsItsLevelAndRestartsOnASecondTap) {
    engine::Resources::Override("level_order", R"(["Intro", "Level1", "Level42", "Level3"])");
    Visit();
    TapAt("Canvas/Normal/Bird/Locked");
    EXPECT_TRUE(Shown("Canvas/UnlockBubble"));
    EXPECT_EQ(Get<engine::Text>("Canvas/UnlockBubble/Text")->text(), game::Strings::Format("pets_unlock_at_level", 2));
    auto* bubble = Find("Canvas/UnlockBubble")->rectTransform();
    float start = bubble->anchoredPosition().y;
    Seconds(1);
    EXPECT_GT(bubble->anchoredPosition().y, start + 10);
    TapAt("Canvas/Normal/Bird/Locked");
    EXPECT_NEAR(bubble->anchoredPosition().y, start, 1);
    Seconds(2.1);
    EXPECT_FALSE(Shown("Canvas/UnlockBubble"));
    // A pet whose level is not in the order says 0.
    TapAt("Canvas/Normal/Dog/Locked");
    EXPECT_EQ(Get<engine::Text>("Canvas/UnlockBubble/Text")->text(), "0");
}

}  // namespace
