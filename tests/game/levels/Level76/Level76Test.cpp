#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/levels/Level76/Level76.h"
#include "support/LevelPlay.h"

using namespace game;
using PetType = PlayerData::PetType;

namespace {

class Level76Test : public test::OneLevelTest<Level76> {
protected:
    Level76Test() : OneLevelTest("Level76") {}
    engine::GameObject* Room(const std::string& path) { return Obj("bg/" + path); }
    // Bar items move under the slots they fill, so they are reached through the level.
    engine::GameObject* BarItem(const std::string& name) {
        const std::pair<const char*, engine::Ref<TriggerEmitter>> items[] = {
            {"canopenerDraggable", level_->canopenerDraggable}, {"fishCanDraggable", level_->fishCanDraggable},
            {"fishCanOpenDraggable", level_->fishCanOpenDraggable}, {"dogFoodBoxDraggable", level_->dogFoodBoxDraggable},
            {"showelDraggable", level_->showelDraggable}, {"wormDraggable", level_->wormDraggable}};
        for (const auto& [n, item] : items)
            if (name == n) return item->gameObject();
        return nullptr;
    }
    void Pan(const char* arrow) {
        test::Tap(Obj(arrow));
        Seconds(1.1);
    }
};

// The whole road: the bar holds three, the can opener and fish can combine once into the open
// can (both items' triggers see the one contact), and the four pets are fed in any order.
TEST_F(Level76Test, Level76IsWonByFeedingAllFourPets) {
    Start();
    test::Tap(Room("cabinet"));
    EXPECT_TRUE(Shown("bg/cabinetOpen"));
    for (const char* item : {"canopener", "fishCan", "dogFoodBox"}) test::Tap(Room(item));
    EXPECT_EQ(level_->inventoryCnt(), 3);

    Pan("arrowRight");
    EXPECT_TRUE(level_->isOnRight());
    test::Tap(Room("showel"));  // a fourth: the bar is full
    EXPECT_TRUE(Shown("bg/showel"));
    EXPECT_EQ(level_->inventoryCnt(), 3);
    Pan("arrowLeft");

    test::DragTo(BarItem("canopenerDraggable"), BarItem("fishCanDraggable"));
    EXPECT_FALSE(BarItem("canopenerDraggable")->activeSelf());
    EXPECT_FALSE(BarItem("fishCanDraggable")->activeSelf());
    EXPECT_TRUE(BarItem("fishCanOpenDraggable")->activeSelf());
    EXPECT_EQ(level_->inventoryCnt(), 2);

    test::DragTo(BarItem("dogFoodBoxDraggable"), Room("catFeeder"));  // the wrong bowl: back to the bar
    Seconds(1.1);
    EXPECT_TRUE(BarItem("dogFoodBoxDraggable")->activeSelf());
    test::DragTo(BarItem("dogFoodBoxDraggable"), Room("dogFeeder"));
    EXPECT_TRUE(Shown("bg/dogHeart"));
    test::DragTo(BarItem("fishCanOpenDraggable"), Room("catFeeder"));
    EXPECT_TRUE(Shown("bg/catHeart"));
    EXPECT_EQ(level_->inventoryCnt(), 0);

    Pan("arrowRight");
    test::Tap(Room("showel"));
    test::DragTo(BarItem("showelDraggable"), Room("groundHole"));
    ASSERT_TRUE(Shown("bg/worm"));
    test::Tap(Room("worm"));
    test::DragTo(BarItem("wormDraggable"), Room("bird"));
    EXPECT_TRUE(Shown("bg/birdHeart"));
    test::Tap(Room("lamp"));
    ASSERT_TRUE(Shown("bg/bulbDraggable"));
    test::DragTo(Room("bulbDraggable"), Room("frog"));
    EXPECT_TRUE(Shown("bg/frogHeart"));
    Frames(1);
    EXPECT_TRUE(level_->isDone());
    Seconds(1.4);
    EXPECT_FALSE(level_->IsEnded());  // the win waits 1.5 s
    EXPECT_TRUE(WinScreenWithin(4));
}

// A saved costume number picks a picture only when it names one of that pet's costumes past
// the first; none chosen, the first, and numbers beyond the list keep the scene's picture.
TEST_F(Level76Test, Level76DressesThePetsOnlyInCostumesThatExist) {
    engine::SceneManager::RegisterSceneText("PetData", R"({ "objects": [ { "name": "DataManager", "components": [
        { "type": "DataManager", "petSprites": [
            { "pet": 0, "sprites": ["c0", "c1", "c2", "c3"] }, { "pet": 1, "sprites": ["d0", "d1", "d2", "d3"] },
            { "pet": 2, "sprites": ["b0", "b1", "b2", "b3"] }, { "pet": 3, "sprites": ["f0", "f1", "f2", "f3"] } ] } ] } ] })");
    ASSERT_TRUE(Load("PetData"));
    struct Case {
        PetType pet;
        int costume;
        const char* object;
        const char* sprite;
    };
    // The scene draws each pet in its first costume.
    const Case cases[] = {{PetType::cat, -1, "cat", "pet_cat_0"},
                          {PetType::dog, 4, "dog", "pet_dog_0"},
                          {PetType::bird, 2, "bird", "b2"},
                          {PetType::frog, 999, "frog", "pet_frog_0"}};
    PlayerData& data = DataManager::playerData();
    for (const Case& c : cases) data.selectedPets.Set(c.pet, c.costume);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(Room(c.object)->GetComponent<engine::Image>()->sprite.name, c.sprite);
    }
    data.selectedPets.Set(PetType::cat, 0);
    Start();
    EXPECT_EQ(Room("cat")->GetComponent<engine::Image>()->sprite.name, "pet_cat_0");
}

}  // namespace
