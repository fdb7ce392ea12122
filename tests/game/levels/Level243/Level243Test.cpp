/*
 * Plays Level243 through simulated drags: four leaves dropped on one target bring up the shadow,
 * and Liora dropped into it wins. The helpers let time pass after each drag, so the next step
 * starts from a settled scene. Counts from the audio log tell leaves placed by hand from those the
 * solution places.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level243/Level243.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level243Test : public test::OneLevelTest<Level243> {
protected:
    Level243Test() : OneLevelTest("Level243") {}
    void PlaceLeaf(int i) {
        DropOn(Obj("leaf" + std::to_string(i)), Obj("leafPlaceTE"));
        Seconds(0.3);
    }
    // The distance is measured before the release, so nothing that happens on letting go can
    // change the answer.
    bool LioraMoves() {
        auto* liora = Obj("liora");
        const engine::Vector3 at = liora->transform()->position();
        auto pointer = test::Press(liora);
        test::MoveTo(pointer, test::ScreenPointOf(liora) + engine::Vector2{0, 150});
        Frames(8);
        const bool moved = (liora->transform()->position() - at).magnitude() > 20;
        test::Release(pointer);
        Seconds(1.1);
        return moved;
    }
};

TEST_F(Level243Test, Level243IsWonByTheLeavesThenLioraInTheShadow) {
    auto* level = Start();
    for (int i = 0; i < 3; ++i) PlaceLeaf(i);
    EXPECT_EQ(level->placedLeavesCount, 3);
    EXPECT_FALSE(Shown("shadowView"));
    // Three leaves are one short, so she must still stay put.
    EXPECT_FALSE(LioraMoves());
    PlaceLeaf(3);
    EXPECT_TRUE(Shown("shadowView"));
    EXPECT_TRUE(Shown("placed/placedLeaf3"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("place_leaf"), 4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("shadow_appear"), 1);
    DropOn(Obj("liora"), Obj("lioraShadowPlaceTE"));
    Seconds(0.3);
    EXPECT_TRUE(Shown("lioraWinPose"));
    EXPECT_TRUE(Shown("dorvin/dorvinHappyFace"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Only the leaves' tag counts at the tree: Liora dropped there places nothing.
TEST_F(Level243Test, Level243sAreasTakeOnlyTheirTag) {
    auto* level = Start();
    for (int i = 0; i < 4; ++i) PlaceLeaf(i);
    // With all four leaves down she can be dragged, so this drop tests the area and not a locked
    // Liora.
    DropOn(Obj("liora"), Obj("leafPlaceTE"));
    EXPECT_EQ(level->placedLeavesCount, 4);
    EXPECT_FALSE(Shown("lioraWinPose"));
}

// After two leaves by hand the solution places the other two, without their sound.
TEST_F(Level243Test, Level243sSolutionPlacesTheRemainingLeaves) {
    auto* level = Start();
    // Placing 0 and 2 leaves a gap: the solution has to find 1 and 3, not count on from two.
    PlaceLeaf(0);
    PlaceLeaf(2);
    EXPECT_TRUE(HelpAnswers(*level, 3));
    EXPECT_EQ(level->placedLeavesCount, 4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("place_leaf"), 2);
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
