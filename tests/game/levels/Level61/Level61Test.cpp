/*
 * Drops four coloured flowers on one target and checks that the order red, yellow, blue, green
 * wins, that a flower out of turn loses, and that the help solves the level once. Start opens the
 * level and looks the flowers up in their bar slots, and Drop then works from that map. Drops
 * count only after WaitForTheOpening, and a right flower needs about a second to settle before the
 * next.
 */
#include <map>

#include "game/levels/Level61/Level61.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level61Test : public test::LevelPlayTest {
protected:
    Level61* Start() {
        level_ = Open<Level61>("Level61");
        // Looked up anew at every Start, since the pointers of a level opened earlier must not be
        // used for the next one.
        for (const char* name : {"red", "yellow", "blue", "green"})
            flowers_[name] = Find(std::string("Canvas/InventoryBar/") + SlotOf(name) + "/" + name + "Flower");
        return level_;
    }
    // A name other than blue, green or red falls through to Slot3, which is yellow's place.
    static const char* SlotOf(const std::string& name) {
        return name == "blue" ? "Slot0" : name == "green" ? "Slot1" : name == "red" ? "Slot2" : "Slot3";
    }
    // The flowers count from the second text on.
    void WaitForTheOpening() { ASSERT_TRUE(Until([&] { return Shown("text2"); }, 15)); }
    void Drop(const std::string& flower) { test::DragTo(flowers_[flower], Obj("trig")); }
    Level61* level_ = nullptr;
    std::map<std::string, engine::GameObject*> flowers_;
};

TEST_F(Level61Test, Level61IsWonByTheFourFlowersInRainbowOrder) {
    auto* level = Start();
    Frames(2);
    Drop("red");  // during the opening: nothing, the flower goes back to the bar
    // Leaves the flower time to be back in the bar before it is dragged again.
    Seconds(1.1);
    EXPECT_TRUE(flowers_["red"]->activeSelf());
    EXPECT_EQ(level->count, 0);
    WaitForTheOpening();

    test::DragTo(flowers_["red"], Obj("oldMan"));  // anywhere but the pot: nothing
    Seconds(1.1);
    EXPECT_TRUE(flowers_["red"]->activeSelf());

    for (const char* name : {"red", "yellow", "blue"}) {
        Drop(name);
        EXPECT_FALSE(flowers_[name]->activeSelf()) << name;
        Seconds(1.1);
    }
    EXPECT_EQ(level->count, 3);
    EXPECT_TRUE(Shown("text5"));
    Drop("green");
    EXPECT_TRUE(level->over);
    // The end flag is checked right at the drop, the count only once the last flower has settled.
    Seconds(1.1);
    EXPECT_EQ(level->count, 4);
    EXPECT_TRUE(Shown("flowerBeds"));
    EXPECT_FALSE(Shown("grayBeds"));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(15));
    ExpectCleanLog();
}

// A flower out of turn loses, also the right next one dropped before the last one settled.
TEST_F(Level61Test, Level61IsLostByAFlowerOutOfTurn) {
    struct Case {
        std::vector<std::string> drops;
        double pause;
    };
    // Three ways to lose: yellow when red is due, yellow in its turn but only 0.3 s after red, and
    // green in place of blue with full pauses.
    for (const Case& c : {Case{{"yellow"}, 0}, Case{{"red", "yellow"}, 0.3}, Case{{"red", "yellow", "green"}, 1.1}}) {
        auto* level = Start();
        WaitForTheOpening();
        for (const auto& name : c.drops) {
            Drop(name);
            Seconds(c.pause);
        }
        EXPECT_TRUE(level->over) << c.drops.back();
        EXPECT_FALSE(flowers_[c.drops.back()]->activeSelf());
        EXPECT_TRUE(Shown("wrong"));
        EXPECT_TRUE(LoseScreenWithin(8)) << c.drops.back();
    }
}

TEST_F(Level61Test, Level61sHelpAfterTheEndAnswersFalse) {
    auto* level = Start();
    engine::Task<bool> first = level->GetHelp();
    ASSERT_TRUE(Until([&] { return first.IsCompleted(); }, 10));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(Shown("flowerBeds"));
    engine::Task<bool> second = level->GetHelp();
    // No waiting here: once the level is solved the help must be completed on return.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(WinScreenWithin(7));
}

}  // namespace
