#include <cmath>

#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level67/Level67.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The slot each piece belongs in.
constexpr std::array<int, 6> kSolution{2, 0, 5, 1, 3, 4};

class Level67Test : public test::LevelPlayTest {
protected:
    Level67* Start() {
        level_ = Open<Level67>("Level67");
        Frames(2);
        return level_;
    }
    engine::GameObject* Piece(int i) { return level_->items[i]->gameObject(); }
    engine::Vector2 SlotPoint(int slot) { return test::ScreenPointOf(Obj("Frame/slot" + std::to_string(slot + 1))); }
    // Drags piece i from where it lies into the slot next to it.
    void Move(int i, int toSlot) {
        test::DragTo(Piece(i), SlotPoint(toSlot));
        Seconds(0.6);
    }
    // Turns the turned piece clockwise by `degrees`, with a finger circling its centre.
    void TurnPiece6(float degrees) {
        const engine::Vector2 c = test::ScreenPointOf(Piece(5));
        const float r = 100;
        auto at = [&](float deg) {
            const float a = deg * 3.14159265f / 180;
            return c + engine::Vector2{r * std::cos(a), r * std::sin(a)};
        };
        engine::PointerHandle finger = test::Press(at(0));
        for (float d = 10; d <= degrees; d += 10) test::MoveTo(finger, at(-d));
        test::Release(finger);
    }
    Level67* level_ = nullptr;
};

TEST_F(Level67Test, Level67IsWonBySwappingEveryPieceIntoItsSlot) {
    auto* level = Start();
    auto* drag6 = Piece(5)->GetComponent<DraggableItem>();
    EXPECT_FALSE(drag6->enabled());
    TurnPiece6(100);
    EXPECT_FALSE(level->piece6Done) << "at 50 degrees it is not upright yet";
    TurnPiece6(40);
    EXPECT_TRUE(level->piece6Done);
    EXPECT_TRUE(drag6->enabled());
    EXPECT_EQ(Piece(5)->transform()->localRotation(), engine::Quaternion::identity());

    // A piece that only rests against another swaps nothing.
    Piece(1)->transform()->setPosition(Piece(0)->transform()->position());
    Seconds(0.2);
    EXPECT_EQ(level->SlotOf(Piece(0)), 0);
    EXPECT_EQ(level->SlotOf(Piece(1)), 1);
    test::DragTo(Piece(1), SlotPoint(1));
    Seconds(0.6);

    // Piece, slot it moves into (each time next to where it lies).
    const std::pair<int, int> moves[] = {{0, 1}, {0, 2}, {3, 4}, {2, 4}, {2, 5}};
    for (auto [piece, slot] : moves) {
        EXPECT_FALSE(level->IsEnding());
        Move(piece, slot);
        EXPECT_EQ(level->SlotOf(Piece(piece)), slot) << piece;
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(level->SlotOf(Piece(i)), kSolution[i]) << i;
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(Piece(0)->GetComponent<DraggableItem>()->enabled());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A piece dragged across two others swaps with each in turn.
TEST_F(Level67Test, Level67sPieceDraggedAcrossTwoOthersSwapsWithEach) {
    auto* level = Start();
    test::DragTo(Piece(0), SlotPoint(2), 30);
    Seconds(0.6);
    EXPECT_EQ(level->SlotOf(Piece(0)), 2);
    EXPECT_EQ(level->SlotOf(Piece(1)), 0);
    EXPECT_EQ(level->SlotOf(Piece(2)), 1);
}

}  // namespace
