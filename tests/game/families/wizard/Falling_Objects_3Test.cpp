/*
 * Plays the shelf puzzle on the clock, first with the scene as stored and then with a larger item
 * limit written into its text. The two counters are checked apart: count2 goes up with each good
 * item caught, while count follows the items that have finished falling and decides when the level
 * ends.
 */
#include "game/families/wizard/Falling_Objects_3.h"

#include <fstream>
#include <iterator>

#include "FallingObjectsPlay.h"
#include "support/SourceDir.h"

using namespace game;

namespace {

class Falling_Objects_3Test : public test::FallingObjectsPlayTest {
protected:
    // Find skips inactive objects, so a shelf item that is still hidden gives null here.
    bool Revealed(int i) { return engine::GameObject::Find("Canvas/Shelf/item" + std::to_string(i)) != nullptr; }
    // The scene with another number of items to fall.
    Falling_Objects_3* StartWithMaxCount(int maxCount) {
        std::ifstream file(test::SourceDir() / "assets/scenes/Falling_Objects_3.json");
        std::string scene((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::string type = "\"type\": \"Falling_Objects_3\",";
        // The new field goes straight after the type entry, so that text must appear in the scene
        // exactly as spelled here; if it did not, find would give npos and replace would throw.
        scene.replace(scene.find(type), type.size(), type + " \"maxCount\": " + std::to_string(maxCount) + ",");
        game::SceneTransitionManager::isBorrickLevel = true;
        EXPECT_TRUE(LoadText("Falling_Objects_3", scene));
        Began();
        return Get<Falling_Objects_3>("Canvas/Level");
    }
};

// Each wave shows its second picture, its first, and the good one; each catch reveals the next thing.
TEST_F(Falling_Objects_3Test, IsWonByCatchingTheGoodItemsWhichRevealTheShelfInOrder) {
    auto* level = StartPuzzle<Falling_Objects_3>("Falling_Objects_3");
    At(3.1);
    engine::Transform* items = Obj("Level")->transform();
    ASSERT_EQ(items->childCount(), 3);
    EXPECT_EQ(items->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite.name, "skull");
    EXPECT_EQ(items->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite.name, "bomb");
    EXPECT_EQ(items->GetChild(2)->gameObject()->GetComponent<engine::Image>()->sprite.name, "gem");
    for (int wave = 1; wave <= 3; ++wave) {
        // Wave w drops at 3w seconds. Wave 1 is met at 4 s and checked at 6.6 s, when wave 2 is
        // already falling, so the good item has to be picked before the next drop changes what
        // Latest returns.
        At(3 * wave + 1);
        MoveUnder(Latest("good")[0]);
        At(3 * wave + 3.6);
        EXPECT_EQ(level->count2, wave);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Revealed(i), i < wave) << wave << " " << i;
    }
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 5));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Ten items: four whole waves drop, the fourth good catch reveals nothing more, and the tenth
// fall wins.
TEST_F(Falling_Objects_3Test, TenItemsDropFourWavesAndTheFourthCatchRevealsNothingMore) {
    auto* level = StartWithMaxCount(10);
    DodgeWaves(level, 4);
    At(15.6);
    EXPECT_EQ(level->count2, 4);
    // The fourth wave dropped at 12 s and is still falling: its catch is in count2, but only the
    // nine items of the first three waves are in count.
    EXPECT_EQ(level->count, 9);
    EXPECT_FALSE(level->IsEnding());
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 1));
    // A wave holds three items, so the count may step past ten as the fourth one finishes.
    EXPECT_GE(level->count, 10);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
