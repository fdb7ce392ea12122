#include "game/levels/Level113/Level113.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level113Test : public test::OneLevelTest<Level113> {
protected:
    Level113Test() : OneLevelTest("Level113") {}
    engine::GameObject* Piece(int i) { return Obj("Board/piece" + std::to_string(i)); }
    engine::Vector3 LocalOf(const std::string& path) { return Obj(path)->transform()->localPosition(); }
};

// Start: the hot dog (0) on place 1, piece 1 on place 2, piece 2 on place 0. Two swaps put all
// three in place; serving the second hot dog then wins.
TEST_F(Level113Test, Level113IsWonBySwappingThePiecesAndServingTheHotDog) {
    auto* level = Start();
    test::DragTo(Piece(0), Piece(2));
    EXPECT_TRUE(level->hotdogDone());
    EXPECT_EQ(LocalOf("Board/piece2"), LocalOf("Board/place1"));
    test::DragTo(Piece(1), Piece(2));
    EXPECT_TRUE(Shown("powermanFace1"));
    EXPECT_TRUE(Shown("spidermanFace1"));
    EXPECT_FALSE(level->IsEnding());
    test::DragTo(Obj("hotdogMulti"), Obj("Board/p1"));
    EXPECT_TRUE(level->hotdogMultiDone());
    EXPECT_TRUE(Shown("bulkFace1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Pieces 1 and 2 need not be placed: the hot dog alone, then the serving, wins.
TEST_F(Level113Test, Level113NeedsOnlyTheHotDogPlacedToServe) {
    Start();
    test::DragTo(Obj("hotdogMulti"), Obj("Board/p1"));
    Seconds(1.2);
    EXPECT_FALSE(level_->hotdogMultiDone()) << "served before the hot dog was in place";
    EXPECT_EQ(LocalOf("hotdogMulti").y, -600) << "the unserved hot dog goes back";
    test::DragTo(Piece(0), Piece(2));
    test::DragTo(Obj("hotdogMulti"), Obj("Board/p1"));
    EXPECT_FALSE(Shown("powermanFace1"));
    EXPECT_TRUE(WinScreenWithin(3));
}

// A drop far from every piece slides back in 1 s; a locked piece is never swapped away.
TEST_F(Level113Test, Level113SendsBackDropsThatSwapNothing) {
    Start();
    const engine::Vector3 home = LocalOf("Board/piece1");
    test::DragBy(Piece(1), {0, -400});
    Seconds(1.1);
    EXPECT_EQ(LocalOf("Board/piece1"), home);
    test::DragTo(Piece(0), Piece(2));  // the hot dog locks on place 0
    const engine::Vector3 locked = LocalOf("Board/piece0");
    test::DragTo(Piece(2), Piece(0));
    Seconds(1.1);
    EXPECT_EQ(LocalOf("Board/piece0"), locked);
    EXPECT_EQ(LocalOf("Board/piece2"), LocalOf("Board/place1"));
}

}  // namespace
