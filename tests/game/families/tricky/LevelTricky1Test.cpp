/*
 * Drives the level by touch and by a simulated accelerometer: a tilt counts only once the block
 * has been grabbed, and the grab also starts the wait for the phone hint. The acceleration belongs
 * to the input driver and not to the level, so TearDown puts it back for the next test.
 */
#include "engine/input/InputDriver.h"
#include "game/families/tricky/LevelTricky1.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky1Test : public test::LevelPlayTest {
protected:
    LevelTricky1* Start() { return Open<LevelTricky1>("LevelTricky1"); }
    void GrabBlock() { test::DragBy(Obj("block"), {-250, 0}); }
    void TearDown() override {
        engine::InputDriver::SetAcceleration({0, 0, -1});
        test::LevelPlayTest::TearDown();
    }
};

TEST_F(LevelTricky1Test, IsWonByGrabbingTheBlockAndTiltingTheDevice) {
    auto* level = Start();
    test::Tilt({0.9f, 0, -0.4f});  // before the block was grabbed
    Frames(2);
    EXPECT_FALSE(level->isDone());
    // Back to flat before the grab, or the early tilt would still be in force when the block goes
    // and could finish the level too soon.
    test::Tilt({0, 0, -1});
    GrabBlock();
    EXPECT_TRUE(Shown("ball"));
    test::Tilt({0.51f, 0, -0.86f});
    EXPECT_TRUE(level->isDone());
    EXPECT_TRUE(Shown("ballRolling"));
    Seconds(1.7);
    EXPECT_TRUE(Shown("man"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("manHit"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Strictly beyond half a g either way, for a single frame.
TEST_F(LevelTricky1Test, OnlyATiltBeyondHalfAGEitherWayCounts) {
    for (auto [x, rolls] : {std::pair{0.5f, false}, {-0.5f, false}, {0.51f, true}, {-0.51f, true}}) {
        auto* level = Start();
        GrabBlock();
        test::Tilt({x, 0, -0.8f});
        // Flat again before the check, so isDone has to have kept the result of the tilt. It also
        // lets the next round start flat.
        test::Tilt({0, 0, -1});
        EXPECT_EQ(level->isDone(), rolls) << x;
    }
}

TEST_F(LevelTricky1Test, ShowsTheTurningPhoneTenSecondsAfterAGrab) {
    Start();
    Seconds(11);
    EXPECT_FALSE(Shown("turnPhone"));
    GrabBlock();
    // 9.5 s is short of the ten and 9.5 + 0.7 = 10.2 s is past them. The 11 s before the grab show
    // that the wait does not run from the opening of the scene.
    Seconds(9.5);
    EXPECT_FALSE(Shown("turnPhone"));
    Seconds(0.7);
    EXPECT_TRUE(Shown("turnPhone"));
    Seconds(4);
    EXPECT_FALSE(Shown("turnPhone"));
}

}  // namespace
