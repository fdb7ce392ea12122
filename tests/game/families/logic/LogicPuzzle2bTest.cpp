/*
 * Solves the puzzle in its two ways, by turning the picture with a finger and by holding the
 * device upside down. The finger's way is judged on release, which either snaps the picture to an
 * end position or leaves it; the device's way leaves the picture unturned. Once solved, the puzzle
 * ignores further turning.
 */
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "game/families/logic/LogicPuzzle2b.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle2bTest : public test::LogicPlayTest {
protected:
    void TearDown() override {
        // The orientation belongs to the input driver, not to the scene, so it is put back to
        // portrait for the tests that follow.
        engine::InputDriver::SetOrientation(engine::DeviceOrientation::Portrait);
        test::LogicPlayTest::TearDown();
    }
    LogicPuzzle2b* Start() { return OpenPuzzle<LogicPuzzle2b>(5); }
    RotateableItem* Equation() { return Get<RotateableItem>("Canvas/equation"); }
    // A finger turns the picture about its centre by `degrees` counter-clockwise, in steps.
    void TurnBy(float degrees) {
        engine::Vector2 centre = test::ScreenPointOf(Obj("equation"));
        // Gives the screen point at angle d on a circle of radius 300 round the picture's centre.
        auto at = [&](float d) {
            float r = d * 3.14159265f / 180;
            return centre + engine::Vector2(std::cos(r), std::sin(r)) * 300;
        };
        engine::PointerHandle finger = test::Press(at(0));
        // For 170 the finger passes 10, 20 and so on to 160; the move after the loop then reaches
        // the exact end angle, even when it is no multiple of ten.
        for (float d = 10; d < degrees; d += 10) test::MoveTo(finger, at(d));
        test::MoveTo(finger, at(degrees));
        test::Release(finger);
    }
    // The picture left at `degrees`, then pressed and let go without turning.
    void ReleaseAt(float degrees) {
        // Sets the angle directly, so that the tap's release is judged at exactly this value, with
        // no error from a finger's path.
        Equation()->setAngle(degrees);
        test::Tap(Obj("equation"));
    }
};

TEST_F(LogicPuzzle2bTest, IsSolvedByTurningThePictureUpsideDown) {
    WithAudio();
    auto* puzzle = Start();
    TurnBy(170);
    EXPECT_TRUE(puzzle->done());
    // The turn ends at 170, and the release completes it to 180.
    EXPECT_NEAR(puzzle->Angle(), 180, 0.01);
    EXPECT_FALSE(Equation()->enabled());
    EXPECT_EQ(engine::AudioLog::CountPlayed("placing"), 1);
    EXPECT_TRUE(WinScreenWithin(2.2));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle2bTest, AReleaseBelowTheLimitSnapsBack) {
    struct Case {
        float released, after;
        bool solved;
    };
    // Below 160 the picture goes back to 0 and above 160 it snaps to 180 and solves the puzzle.
    // Exactly 160 does neither: the picture stays where it is, unsolved.
    for (Case c : {Case{90, 0, false}, Case{159, 0, false}, Case{160, 160, false}, Case{161, 180, true}}) {
        auto* puzzle = Start();
        ReleaseAt(c.released);
        Frames(1);
        EXPECT_NEAR(puzzle->Angle(), c.after, 0.01) << c.released;
        EXPECT_EQ(puzzle->done(), c.solved) << c.released;
    }
}

TEST_F(LogicPuzzle2bTest, HoldingTheDeviceUpsideDownSolvesItWithoutTurning) {
    WithAudio();
    auto* puzzle = Start();
    test::Turn(engine::DeviceOrientation::PortraitUpsideDown);
    Frames(1);
    EXPECT_TRUE(puzzle->done());
    // The picture itself has not moved, so the angle is still 0 and no placing sound is heard.
    EXPECT_NEAR(puzzle->Angle(), 0, 0.01);
    EXPECT_EQ(engine::AudioLog::CountPlayed("placing"), 0);
    // A later turn of the picture does nothing.
    TurnBy(170);
    EXPECT_NEAR(puzzle->Angle(), 0, 0.01);
    EXPECT_TRUE(WinScreenWithin(2.2));
}

}  // namespace
