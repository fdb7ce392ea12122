/*
 * Plays Level84, which is won once handle1 is in the laptop and handle2 in Drac, whether a finger
 * or the level's help moves them. The other tests look at parts that a win alone would not prove:
 * the cables' geometry during a drag, the timing of the laptop's sign, and where the help leaves
 * the plugs.
 */
#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level84/Level84.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level84Test : public test::OneLevelTest<Level84> {
protected:
    Level84Test() : OneLevelTest("Level84") {}
    bool Draggable(const char* plug) { return Obj(plug)->GetComponent<DraggableItem>()->enabled(); }
};

TEST_F(Level84Test, Level84IsWonByPluggingTheLaptopAndDrac) {
    auto* level = Start();
    // Round the laptop to Drac: the laptop's plug fits only the laptop.
    test::DragTo(Obj("handle1"), engine::Vector2{test::ScreenPointOf(Obj("drac")).x, test::ScreenPointOf(Obj("handle1")).y});
    test::DragTo(Obj("handle1"), Obj("drac"));
    EXPECT_FALSE(level->done1());
    EXPECT_TRUE(Draggable("handle1"));

    test::DragTo(Obj("handle1"), Obj("laptop"));
    EXPECT_TRUE(level->done1());
    EXPECT_FALSE(Draggable("handle1"));
    // Gives an ending wrongly set off by the first plug time to begin.
    Seconds(2);
    EXPECT_FALSE(level->IsEnding());  // one plug is not enough
    EXPECT_FALSE(Shown("asgarScene"));

    test::DragTo(Obj("handle2"), Obj("drac"));
    EXPECT_TRUE(level->done2());
    EXPECT_TRUE(Shown("asgarScene"));
    EXPECT_TRUE(Shown("drac/dracFace1"));
    EXPECT_FALSE(Shown("drac/dracFace0"));
    Seconds(0.6);
    EXPECT_EQ(engine::AudioLog::CountPlayed("drac_laugh"), 1);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Each late frame the cables turn toward their plugs and stretch to reach them.
TEST_F(Level84Test, Level84sCablesFollowThePlugs) {
    auto* level = Start();
    engine::PointerHandle finger = test::Press(Obj("handle2"));
    // Moves the plug on both axes, so the second cable has to change its angle as well as its
    // length.
    test::MoveTo(finger, test::ScreenPointOf(Obj("handle2")) + engine::Vector2{-100, -300});
    Frames(1);
    // The two cables stretch along different local axes: an upward one grows in height along up(),
    // the other in width along right().
    struct Cable {
        engine::Ref<engine::RectTransform> cable, plug;
        bool upward;
    };
    for (const Cable& c : {Cable{level->cable1, level->handle1, true}, Cable{level->cable2, level->handle2, false}}) {
        // The length of this vector is the cable's expected size and its direction the expected
        // axis: an offset of (30, 40) would ask for size 50 and axis (0.6, 0.8).
        const engine::Vector2 toPlug = c.plug->anchoredPosition() - c.cable->anchoredPosition();
        EXPECT_NEAR(c.upward ? c.cable->sizeDelta().y : c.cable->sizeDelta().x, toPlug.magnitude(), 0.5f);
        const engine::Vector3 along = c.upward ? c.cable->up() : c.cable->right();
        EXPECT_NEAR(along.x, toPlug.normalized().x, 1e-3f);
        EXPECT_NEAR(along.y, toPlug.normalized().y, 1e-3f);
    }
    // Let go only after the checks, so that they measure the cables in the middle of a drag.
    test::Release(finger);
}

// Every press shows the sign for 0.5 s of its own; an earlier press's end hides it early.
TEST_F(Level84Test, Level84sLaptopButtonFlashesTheNoChargeSign) {
    Start();
    test::Tap(Obj("laptop/laptopBtn"));
    EXPECT_TRUE(Shown("laptop/noCharge"));
    Seconds(0.3);
    test::Tap(Obj("laptop/laptopBtn"));
    // 0.3 + 0.2 = 0.5 s after the first press, whose end hides the sign although the second press
    // is only 0.2 s old.
    Seconds(0.2);
    EXPECT_FALSE(Shown("laptop/noCharge"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 2);
}

// The help pulls both plugs; each stops where it first meets its target.
TEST_F(Level84Test, Level84sHelpStopsEachPlugAtItsTarget) {
    auto* level = Start();
    // Read before GetHelp sets the plugs moving; handle1 is followed on y and handle2 on x.
    const float y0 = Obj("handle1")->transform()->position().y;
    const float x0 = Obj("handle2")->transform()->position().x;
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return level->done1() && level->done2(); }, 3));
    const float y = Obj("handle1")->transform()->position().y;
    const float x = Obj("handle2")->transform()->position().x;
    // A plug still in motion after meeting its target would drift in this half second and fail the
    // comparisons below.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Obj("handle1")->transform()->position().y, y);
    EXPECT_FLOAT_EQ(Obj("handle2")->transform()->position().x, x);
    EXPECT_LT(y, y0 + 500);
    EXPECT_LT(x, x0 + 500);
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
