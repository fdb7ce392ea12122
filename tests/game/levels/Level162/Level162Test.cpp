/*
 * Plays Level162 by turning the simulated device and tapping the belt button: a turn to landscape
 * right ends the level, won with the belt on and lost without it. The orientation is static state
 * of InputDriver, outside the level, so it survives Start() and has to be set back after a test.
 * Two tests turn the device while the level runs; the last sets the orientation before Start().
 */
#include "engine/audio/AudioLog.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/InputDriver.h"
#include "game/levels/Level162/Level162.h"
#include "support/LevelPlay.h"

using namespace game;
using engine::DeviceOrientation;

namespace {

class Level162Test : public test::OneLevelTest<Level162> {
protected:
    Level162Test() : OneLevelTest("Level162") {}
    void TearDown() override {
        // Runs after a failed test too, so no later test starts in landscape right, which would
        // lose Level162 on its first frame.
        engine::InputDriver::SetOrientation(DeviceOrientation::Portrait);
        OneLevelTest::TearDown();
    }
    // Every way of holding the device but landscape right.
    void TurnEveryOtherWay() {
        // Portrait comes last, so the device is upright again when the deciding turn follows.
        for (auto o : {DeviceOrientation::LandscapeLeft, DeviceOrientation::PortraitUpsideDown, DeviceOrientation::FaceUp,
                       DeviceOrientation::FaceDown, DeviceOrientation::Unknown, DeviceOrientation::Portrait}) {
            test::Turn(o);
            Frames(2);
        }
    }
};

TEST_F(Level162Test, Level162IsWonByTheBeltBeforeTheTurnToLandscapeRight) {
    auto* level = Start();
    TurnEveryOtherWay();
    EXPECT_FALSE(level->over);
    test::Tap(Obj("beltButton"));
    EXPECT_TRUE(Shown("belt"));
    test::Turn(DeviceOrientation::LandscapeRight);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("dorvinBuckled"));
    EXPECT_TRUE(Shown("liora/facePleased"));
    // The snore came three times at the start, one after the other.
    Seconds(3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("snore"), 3);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level162Test, Level162IsLostByTurningWithoutTheBelt) {
    auto* level = Start();
    const float seatX = Obj("dorvinAsleep")->transform()->position().x;
    test::Turn(DeviceOrientation::LandscapeRight);
    EXPECT_TRUE(level->IsEnding());
    // The belt comes too late; turning again decides nothing more.
    test::Tap(Obj("beltButton"));
    test::Turn(DeviceOrientation::Portrait);
    test::Turn(DeviceOrientation::LandscapeRight);
    Seconds(1.1);
    EXPECT_NEAR(Obj("dorvinAsleep")->transform()->position().x, seatX + 500, 1);
    EXPECT_FALSE(Shown("dorvinBuckled"));
    // One blip in all, though the belt tap and a second turn to landscape right came after the
    // first.
    EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), 1);
    EXPECT_TRUE(LoseScreenWithin(3));
}

// Held landscape right from the start, the first frame decides.
TEST_F(Level162Test, Level162HeldLandscapeRightAtTheStartIsLostAtOnce) {
    engine::InputDriver::SetOrientation(DeviceOrientation::LandscapeRight);
    auto* level = Start();
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace
