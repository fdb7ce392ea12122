#include <string>

#include "engine/core/RectTransform.h"
#include "game/families/wizard/Shape_Pieces_4.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// Four pieces below the board, piece k to go on place trigk.
class Shape_Pieces_4Test : public test::WizardPlayTest {
protected:
    Shape_Pieces_4* Start() {
        auto* level = OpenPuzzle<Shape_Pieces_4>("Shape_Pieces_4");
        for (int k = 1; k <= 4; ++k) {
            piece[k] = Obj("piece" + std::to_string(k));
            place[k] = Obj("board/trig" + std::to_string(k));
        }
        return level;
    }
    void Lay(int k) { test::DragTo(piece[k], place[k]); }
    engine::GameObject* piece[5] = {};
    engine::GameObject* place[5] = {};
};

// Each piece must lie on its own place at the same time as all the others.
TEST_F(Shape_Pieces_4Test, IsWonTheMomentTheLastPieceLiesOnItsPlace) {
    auto* level = Start();
    test::DragTo(piece[1], place[2]);  // another piece's place
    EXPECT_EQ(level->snappeds, (std::vector<bool>{false, false, false, false}));
    Lay(1);
    Lay(2);
    Lay(3);
    test::DragBy(piece[1], {0, -500});  // off again
    Lay(4);
    EXPECT_EQ(level->snappeds, (std::vector<bool>{false, true, true, true}));
    EXPECT_FALSE(level->IsEnding());
    Lay(1);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("wholeFrame/whole"));
    EXPECT_FALSE(Shown("board") || Shown("piece1"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// The help shows the finished picture in its frame and wins a second later, once.
TEST_F(Shape_Pieces_4Test, HelpShowsTheWholePictureThenWins) {
    auto* level = Start();
    Lay(2);
    engine::Task<bool> first = level->GetHelp();
    engine::Task<bool> second = level->GetHelp();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    ASSERT_TRUE(Shown("wholeFrame/whole"));
    EXPECT_EQ(Obj("wholeFrame")->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(-161, 257));
    EXPECT_FALSE(Shown("piece2"));
    EXPECT_TRUE(level->IsEnding());
    Seconds(0.9);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(WinScreenWithin(5));
}

TEST_F(Shape_Pieces_4Test, IsWonByTheSkip) {
    Start();
    Lay(3);
    Skip();
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
