#include "game/levels/Level50/Level50.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level50Test : public test::OneLevelTest<Level50> {
protected:
    Level50Test() : OneLevelTest("Level50") {}
    engine::GameObject* Tile(int k) { return Obj("tile" + std::to_string(k)); }
    engine::Vector2 SlotPoint(int slot) {
        // Screen points of the slots, read from where the tiles stood at the start.
        return slotPoints_.at(static_cast<size_t>(slot));
    }
    void NoteSlots() {
        for (int k = 0; k < 6; ++k) slotPoints_.push_back(test::ScreenPointOf(Tile(k)));
    }
    // Drags tile k to the screen point of `slot`, then lets every slide finish.
    void DragTileTo(int k, int slot) {
        test::DragTo(Tile(k), SlotPoint(slot), 40);
        Seconds(0.7);
    }
    std::vector<int> Slots() {
        std::vector<int> s;
        for (int k = 0; k < 6; ++k) s.push_back(level_->SlotOf(k));
        return s;
    }
    std::vector<engine::Vector2> slotPoints_;
};

// Dragging a tile along the row swaps it with each tile it passes; each displaced tile slides
// into the slot the dragged one held just before.
TEST_F(Level50Test, Level50IsWonBySwappingTilesAlongTheRow) {
    auto* level = Start();
    NoteSlots();
    DragTileTo(5, 0);  // 5 passes 4, 3, 2, 1 and 0
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_FALSE(level->over);
    DragTileTo(3, 2);  // from slot 4 past 2 (slot 3) and 1 (slot 2)
    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 4, 2, 5, 0}));
    EXPECT_FALSE(level->over);
    // Past 2: tiles 3, 1 and 5 now stand in slots 2, 4 and 0. The win comes when tile 2 has slid
    // home, while tile 1 is still in hand: it stays where the finger let it go.
    DragTileTo(1, 4);
    EXPECT_TRUE(level->over);
    for (int k : {0, 2, 3, 4, 5})
        EXPECT_EQ(Tile(k)->rectTransform()->anchoredPosition(),
                  level->positions[static_cast<size_t>(level->SlotOf(k))]);
    EXPECT_FALSE(Shown("lid/shine1"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// A tile dropped on empty ground slides back to its slot and swaps nothing.
TEST_F(Level50Test, Level50ADropBesideTheRowSwapsNothing) {
    auto* level = Start();
    const engine::Vector2 home = Tile(2)->rectTransform()->anchoredPosition();
    test::DragBy(Tile(2), {0, 500}, 20);
    Seconds(0.7);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Tile(2)->rectTransform()->anchoredPosition(), home);
    EXPECT_FALSE(level->over);
}

TEST_F(Level50Test, Level50IsWonByTheSkipAndItsHelpThenAnswersFalse) {
    auto* level = Start();
    Skip();
    EXPECT_TRUE(Until([&] { return level->over; }, 3));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Tile(k)->rectTransform()->anchoredPosition(),
                  level->positions[static_cast<size_t>(std::vector<int>{1, 4, 3, 2, 5, 0}[static_cast<size_t>(k)])]);
    auto again = level->GetHelp();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(WinScreenWithin(8));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
