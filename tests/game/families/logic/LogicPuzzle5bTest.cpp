/*
 * Plays logic puzzle 13, where arrows push the cat and a wall lies between it and the fish.
 * Holding the labyrinth switches off the cat's collider so that it can pass through, and letting
 * go switches it on again. The solution therefore needs the hold before the push, and the release
 * between the wall and the fish.
 */
#include "engine/audio/AudioLog.h"
#include "engine/physics/Collider2D.h"
#include "game/families/logic/LogicPuzzle5b.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle5bTest : public test::LogicPlayTest {
protected:
    LogicPuzzle5b* Start() { return OpenPuzzle<LogicPuzzle5b>(13); }
    engine::Vector3 Cat() { return Obj("cat")->transform()->position(); }
    float WallTop() {
        auto* wall = Obj("Walls/wallMiddle");
        // Centre plus half the height gives the top edge. This relies on the wall having its pivot
        // in the middle and a scale of 1.
        return wall->transform()->position().y + wall->rectTransform()->sizeDelta().y / 2;
    }
    bool CatCollides() { return Get<engine::Collider2D>("Canvas/cat")->enabled(); }
};

TEST_F(LogicPuzzle5bTest, IsSolvedByPushingTheCatThroughTheHeldLabyrinthToTheFish) {
    WithAudio();
    auto* puzzle = Start();
    engine::PointerHandle hold = test::Press(Obj("labirent"));
    EXPECT_FALSE(CatCollides());
    test::Tap(Obj("Arrows/up"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("cat_push"), 1);
    // Let go once the cat is through the wall, before it reaches the fish.
    EXPECT_TRUE(Until([&] { return Cat().y - 45 > WallTop() + 5; }, 5));
    // The wait above takes 45 below the cat's centre as its lower edge and adds a margin of 5.
    // Released earlier, the collider could come back on while the cat still overlaps the wall.
    test::Release(hold);
    EXPECT_TRUE(CatCollides());
    EXPECT_TRUE(Until([&] { return puzzle->reachedFish(); }, 3));
    EXPECT_EQ(engine::AudioLog::CountPlayed("walls_fade"), 1);
    Seconds(1.05);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle5bTest, WithoutHoldingTheLabyrinthTheWallStopsTheCat) {
    auto* puzzle = Start();
    test::Tap(Obj("Arrows/up"));
    Seconds(3);
    EXPECT_LT(Cat().y, WallTop());
    EXPECT_FALSE(puzzle->reachedFish());
    EXPECT_TRUE(CatCollides());
}

TEST_F(LogicPuzzle5bTest, EachArrowPushesItsWayAndOthersOnlySound) {
    WithAudio();
    struct Case {
        int index;
        engine::Vector2 way;
    };
    // Indexes 0 to 3 push left, down, up and right. The values 4 and -1 match no arrow: they must
    // not move the cat, but still play the sound.
    for (const Case& c : {Case{0, {-1, 0}}, Case{1, {0, -1}}, Case{2, {0, 1}}, Case{3, {1, 0}}, Case{4, {0, 0}}, Case{-1, {0, 0}}}) {
        SCOPED_TRACE(c.index);
        auto* puzzle = Start();
        // Sounds logged in the previous case would otherwise add to this one's count.
        engine::AudioLog::Clear();
        engine::Vector3 from = Cat();
        puzzle->ButtonPress(c.index);
        Seconds(0.1);
        engine::Vector3 moved = Cat() - from;
        // Each axis is checked in both directions, so a push must not move the cat by more than 1
        // along the other axis either.
        EXPECT_EQ(moved.x > 1, c.way.x > 0);
        EXPECT_EQ(moved.x < -1, c.way.x < 0);
        EXPECT_EQ(moved.y > 1, c.way.y > 0);
        EXPECT_EQ(moved.y < -1, c.way.y < 0);
        EXPECT_EQ(engine::AudioLog::CountPlayed("cat_push"), 1);
    }
}

}  // namespace
