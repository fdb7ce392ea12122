/*
 * Tests a four-piece picture whose pieces must all lie on their own spots at the same time. The
 * tests reach the level's flags by real drags, by invoking a piece's trigger event with made-up
 * colliders, and by the help, which finishes the picture in one call.
 */
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Level41/Level41.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level41Test : public test::LevelPlayTest {
protected:
    Level41* Start() {
        level_ = Open<Level41>("Level41");
        Frames(2);
        return level_;
    }
    // Piece and spot numbers start at 1, while the flags in snappeds start at 0, so piece 1 sets
    // index 0. The frames after the drop give the triggers time to report.
    void Place(int piece, int spot) {
        test::DragTo(Obj("piece" + std::to_string(piece)), Obj("Picture/trig" + std::to_string(spot)));
        Frames(3);
    }
    Level41* level_ = nullptr;
};

// A piece on another's spot does not count; lifting a placed piece un-counts it until it is
// placed again.
TEST_F(Level41Test, Level41IsWonWhenEveryPieceLiesOnItsSpotAtOnce) {
    auto* level = Start();
    Place(1, 2);
    EXPECT_FALSE(level->snappeds[0]);
    Place(1, 1);
    Place(2, 2);
    Place(3, 3);
    EXPECT_EQ(level->snappeds, (std::vector<bool>{true, true, true, false}));
    test::DragBy(Obj("piece2"), {0, -700});  // lifted off its spot
    Frames(3);
    EXPECT_FALSE(level->snappeds[1]);
    // The fourth piece lands while the second is off its spot, so the flags are true, false, true,
    // true and the level must go on.
    Place(4, 4);
    EXPECT_FALSE(level->over);
    Place(2, 2);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("Picture/whole"));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown("piece" + std::to_string(i)));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The spot names count from 1 and must match exactly.
TEST_F(Level41Test, Level41MatchesSpotNamesExactly) {
    auto* level = Start();
    for (const char* name : {"trig0", "trig10", "Trig1", "trig1 "}) {
        auto* other = engine::GameObject::Create(name)->AddComponent<engine::BoxCollider2D>();
        level->items[0]->OnTriggerEnter2d.Invoke(other);
        EXPECT_FALSE(level->snappeds[0]) << name;
    }
}

TEST_F(Level41Test, Level41sHelpCompletesThePictureOnce) {
    auto* level = Start();
    // Moves the picture away from its final place first, so the position check below proves that
    // the help put it there.
    Obj("Picture")->rectTransform()->setAnchoredPosition({0, 0});
    engine::Task<bool> help = level->GetHelp();
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(Obj("Picture")->rectTransform()->anchoredPosition(), (engine::Vector2{-161, 257}));
    EXPECT_TRUE(Shown("Picture/whole"));
    EXPECT_FALSE(level->GetHelp().Result());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
