/*
 * Plays the level as a chain of drags in which each step opens the next: the dagger onto the arm,
 * the bottle onto the blood, the filled bottle to Dracula. A drag that comes too early and one
 * that lands too far off are tried first and must change nothing. Start opens the scene before
 * Screen can look up a target.
 */
#include "game/families/tricky/LevelTricky15.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky15Test : public test::LevelPlayTest {
protected:
    LevelTricky15* Start() { return Open<LevelTricky15>("LevelTricky15"); }
    engine::Vector2 Screen(const char* path) { return test::ScreenPointOf(Obj(path)); }
};

TEST_F(LevelTricky15Test, IsWonByCuttingFillingTheBottleAndBringingItToDracula) {
    auto* level = Start();
    test::DragTo(Obj("bottle"), Screen("blood"));  // nothing to fill before the cut
    // Still enabled means the early drop did not use up the bottle, so the same drag can work
    // after the cut.
    EXPECT_TRUE(Get<DraggableItemV2>("Canvas/bottle")->enabled());
    test::DragTo(Obj("dagger"), Screen("Arm") + engine::Vector2(0, 40));  // too far off: no cut
    EXPECT_FALSE(level->isCut());
    test::DragTo(Obj("dagger"), Screen("Arm"));
    EXPECT_TRUE(level->isCut());
    EXPECT_TRUE(Shown("scar"));

    test::DragTo(Obj("bottle"), Screen("blood"));
    // The accepted drop switches dragging off at once; the change of pictures is checked 1.1 s
    // later.
    EXPECT_FALSE(Get<DraggableItemV2>("Canvas/bottle")->enabled());
    Seconds(1.1);
    EXPECT_TRUE(Shown("bottleBlood"));
    EXPECT_FALSE(Shown("blood"));
    Seconds(1);
    // Within 100 of Dracula is near enough for the filled bottle.
    test::DragTo(Obj("bottleBlood"), Screen("DraculaLook/dracula") + engine::Vector2(90, 0));
    Seconds(1.1);
    EXPECT_TRUE(Shown("dracula2"));
    EXPECT_TRUE(Shown("bottle"));
    Seconds(1);
    EXPECT_TRUE(Shown("borrickLeaving"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
