#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level184/Level184.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The shelf's twelve items in twelve places.
constexpr int kItems = 12;

class Level184Test : public test::OneLevelTest<Level184> {
protected:
    Level184Test() : OneLevelTest("Level184") {}
    engine::GameObject* Item(int k) { return Obj("bookshelf/item" + std::to_string(k)); }
    // A quick flick of one item straight onto another, held there until `hold` seconds passed.
    void Flick(int item, int onto, double hold = 0.05) {
        auto finger = test::Press(Item(item));
        test::MoveTo(finger, Item(onto));
        Seconds(hold);
        test::Release(finger);
    }
};

// Swapped by hand into pairs (one pair the other way round), the shelf slides aside. The
// check runs when the displaced item has arrived, while the last dragged one is still held;
// a swap after that starts no second slide, and the win switches every item off.
TEST_F(Level184Test, Level184IsWonBySortingTheShelfIntoPairs) {
    auto* level = Start();
    Seconds(1);
    EXPECT_FALSE(level->IsOver()) << "the start is not sorted";
    EXPECT_FALSE(level->IsEnding());
    // Place -> item: the help's arrangement with the first pair's two items exchanged.
    const std::array<int, kItems> wanted{9, 6, 7, 11, 1, 10, 3, 5, 2, 8, 0, 4};
    std::vector<std::array<int, 2>> moves;
    {
        std::array<int, kItems> at{};
        for (int p = 0; p < kItems; ++p) at[p] = p;
        for (int p = 0; p < kItems; ++p) {
            if (at[p] == wanted[p]) continue;
            int q = p;
            while (at[q] != wanted[p]) ++q;
            moves.push_back({wanted[p], at[p]});
            std::swap(at[p], at[q]);
        }
    }
    ASSERT_GE(moves.size(), 2u);
    for (size_t i = 0; i + 1 < moves.size(); ++i) {
        Flick(moves[i][0], moves[i][1]);
        Seconds(0.6);
        ASSERT_EQ(wanted[level->PlaceOf(moves[i][0])], moves[i][0]) << "move " << i;
    }
    EXPECT_FALSE(level->IsOver());
    auto finger = test::Press(Item(moves.back()[0]));
    test::MoveTo(finger, Item(moves.back()[1]));
    Seconds(0.4);
    EXPECT_FALSE(level->IsOver());
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 0.3));
    test::Release(finger);
    EXPECT_EQ(engine::AudioLog::CountPlayed("move"), 1);
    Seconds(0.6);
    Flick(0, 1);
    Seconds(0.6);
    EXPECT_EQ(engine::AudioLog::CountPlayed("move"), 1);
    ASSERT_TRUE(Until([&] { return level->IsEnded(); }, 2));
    for (int k = 0; k < kItems; ++k)
        EXPECT_FALSE(level->items[k]->gameObject()->GetComponent<DraggableItem>()->enabled()) << k;
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// An item dropped where it met nothing glides back to its own place; one that swapped keeps
// the other's place, and the other takes its own.
TEST_F(Level184Test, Level184AnItemReturnsToThePlaceItHolds) {
    auto* level = Start();
    const engine::Vector3 home0 = Item(0)->transform()->position();
    const engine::Vector3 home5 = Item(5)->transform()->position();
    test::DragBy(Item(0), {0, 350});
    Seconds(0.6);
    EXPECT_LT((Item(0)->transform()->position() - home0).magnitude(), 1.0f);
    Flick(0, 5);
    Seconds(0.6);
    EXPECT_EQ(level->PlaceOf(0), 5);
    EXPECT_EQ(level->PlaceOf(5), 0);
    EXPECT_LT((Item(0)->transform()->position() - home5).magnitude(), 1.0f);
    EXPECT_LT((Item(5)->transform()->position() - home0).magnitude(), 1.0f);
}

}  // namespace
