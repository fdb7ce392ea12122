#include "game/families/tricky/LevelTricky3.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky3Test : public test::LevelPlayTest {
protected:
    LevelTricky3* Start() { return Open<LevelTricky3>("LevelTricky3"); }
};

// Either order; an eye counts the first frame it is inside the area, while still held.
TEST_F(LevelTricky3Test, IsWonByDraggingBothEyesIntoTheMummysEyeArea) {
    auto* level = Start();
    test::DragBy(Obj("eye2"), {0, 300});  // short of the area
    EXPECT_TRUE(Shown("eye2"));
    engine::PointerHandle finger = test::Press(Obj("eye2"));
    test::MoveTo(finger, Obj("eyeArea"));
    Frames(1);
    EXPECT_TRUE(Shown("eye2Placed"));
    test::Release(finger);
    EXPECT_FALSE(level->isDone());
    test::DragTo(Obj("eye1"), Obj("eyeArea"));
    Frames(1);
    EXPECT_TRUE(level->isDone());
    EXPECT_TRUE(Shown("eyesOnMummy"));
    Seconds(1.6);
    EXPECT_NEAR(Obj("Mummy/hand1")->transform()->eulerAngles().z, 272, 0.5);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
