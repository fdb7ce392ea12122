// The motion simulator and the mouse input modes.
#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseInput.h"
#include "support/GameTest.h"

using namespace game;
using engine::DeviceOrientation;

namespace {

// Calls the simulator and the mouse modes directly, without a menu or pointer, and reads back
// roll, gravity, held things and spread. Both fixtures count the Changed notifications, so a test
// fails on one too many as well as on one missing. The order of calls within a test matters,
// because each count builds on the steps before it unless the test sets it back to 0.
class PcMotionTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PcMotionSimulator::Changed().AddListener([this] { ++changes; });
        RegisterEmptyScenes({"A", "B"});
        // The phone is upright already, so this load raises nothing and the count is still 0 when
        // a test begins.
        ASSERT_TRUE(Load("A"));
    }
    int changes = 0;
};

TEST_F(PcMotionTest, FreeRollsReadAsTheOrientationTheyAreClosestTo) {
    struct Case {
        float roll, stored;
        DeviceOrientation orientation;
    } cases[] = {{200, 180, DeviceOrientation::PortraitUpsideDown}, {-135, -135, DeviceOrientation::PortraitUpsideDown},
                 {-134.9f, -134.9f, DeviceOrientation::LandscapeLeft}, {60, 60, DeviceOrientation::LandscapeRight},
                 {59.9f, 59.9f, DeviceOrientation::Portrait}};
    // 200 is held at 180 and does not wrap round to -160. Upright reaches further than halfway:
    // 59.9 is nearer to 90 but still reads Portrait, and 60 is the first LandscapeRight. Upside
    // down begins at exactly 135 to either side, of which -135 is tried here.
    for (const Case& c : cases) {
        PcMotionSimulator::TiltTo(c.roll);
        EXPECT_FLOAT_EQ(PcMotionSimulator::Tilt(), c.stored) << c.roll;
        EXPECT_EQ(PcMotionSimulator::Orientation(), c.orientation) << c.roll;
    }
    PcMotionSimulator::Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(PcMotionSimulator::Tilt(), -90);
}

TEST_F(PcMotionTest, ChangedIsRaisedForNewOrientationsZeroCrossingsAndEveryShake) {
    PcMotionSimulator::Turn(DeviceOrientation::Portrait);
    EXPECT_EQ(changes, 0) << "already upright";
    // 5 still reads as Portrait, but the roll has left 0, and that alone is reported. Going on to
    // 30 and 40 changes neither, so nothing more is raised.
    PcMotionSimulator::TiltTo(5);
    EXPECT_EQ(changes, 1);
    PcMotionSimulator::TiltTo(30);
    PcMotionSimulator::TiltTo(40);
    EXPECT_EQ(changes, 1);
    PcMotionSimulator::TiltTo(59);
    // The step from 59 to 61 passes the limit at 60 and brings the count to 2.
    PcMotionSimulator::TiltTo(61);
    EXPECT_EQ(changes, 2);
    PcMotionSimulator::Shake();
    // The second shake comes while the first is still running and is reported all the same: 2 + 2
    // = 4.
    PcMotionSimulator::Shake();
    EXPECT_EQ(changes, 4);
}

TEST_F(PcMotionTest, GravityFollowsTheRollOnRealTimeAndAShakeJoltsOneFrame) {
    engine::Time::setTimeScale(0);  // a paused game: the simulator keeps going
    PcMotionSimulator::Turn(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(PcMotionSimulator::Orientation(), DeviceOrientation::LandscapeRight) << "at once";
    Frames(1);
    // The orientation jumps but gravity swings over: after one frame x is still below 0.1, and
    // within 0.4 seconds it has reached 1 with y at 0.
    EXPECT_LT(PcMotionSimulator::Acceleration().x, 0.1f);
    Seconds(0.4);
    EXPECT_NEAR(PcMotionSimulator::Acceleration().x, 1, 1e-4);
    EXPECT_NEAR(PcMotionSimulator::Acceleration().y, 0, 1e-4);
    PcMotionSimulator::Shake();
    EXPECT_TRUE(PcMotionSimulator::IsShaking());
    Frames(1);
    // The jolt lasts a single frame, 5 in place of 1, while IsShaking stays true for more than
    // half a second. Code that looks for the jolt has to read the acceleration on every frame.
    EXPECT_NEAR(PcMotionSimulator::Acceleration().x, 5, 1e-4);
    Frames(1);
    EXPECT_NEAR(PcMotionSimulator::Acceleration().x, 1, 1e-4);
    Seconds(0.5);
    EXPECT_TRUE(PcMotionSimulator::IsShaking());
    Seconds(0.15);
    EXPECT_FALSE(PcMotionSimulator::IsShaking());
    engine::Time::setTimeScale(1);
}

TEST_F(PcMotionTest, ALevelLoadedAloneStartsUprightOneLoadedBesideChangesNothing) {
    PcMotionSimulator::Turn(DeviceOrientation::PortraitUpsideDown);
    // A scene loaded beside the level must not turn the phone under the player; only a load that
    // replaces the level stands it upright.
    engine::SceneManager::LoadSceneNow("B", engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(PcMotionSimulator::Orientation(), DeviceOrientation::PortraitUpsideDown);
    // Clears what the turn above added, so the 1 below belongs to the reset alone.
    changes = 0;
    ASSERT_TRUE(Load("A"));
    EXPECT_EQ(PcMotionSimulator::Orientation(), DeviceOrientation::Portrait);
    EXPECT_FLOAT_EQ(PcMotionSimulator::Tilt(), 0);
    EXPECT_EQ(changes, 1);
}

class PcMouseInputTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PcMouseInput::Changed().AddListener([this] { ++changes; });
        ASSERT_TRUE(LoadText("T", R"({ "scene": "T", "objects": [ { "name": "a" }, { "name": "b" } ] })"));
        a = Find("a");
        b = Find("b");
    }
    int changes = 0;
    engine::GameObject *a = nullptr, *b = nullptr;
};

TEST_F(PcMouseInputTest, TogetherHoldsEachThingOnceUntilTheModeEnds) {
    PcMouseInput::SetMode(PcMouseInput::Mode::None);
    EXPECT_EQ(changes, 0) << "nothing changed";
    // Outside the Together mode a touch is neither stored nor reported.
    PcMouseInput::Touch(a);
    EXPECT_FALSE(PcMouseInput::IsHeld(a)) << "not in the Together mode";
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    PcMouseInput::Touch(a);
    PcMouseInput::Touch(a);
    // One for entering the mode and one for the first touch; touching the same thing again adds
    // nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(PcMouseInput::IsHeld(a));
    EXPECT_FALSE(PcMouseInput::IsHeld(b));
    // Unlike None set twice, setting Together again is not ignored: it starts over with an empty
    // list and reports that.
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    EXPECT_EQ(changes, 3) << "the list was emptied";
    EXPECT_FALSE(PcMouseInput::IsHeld(a));
    PcMouseInput::Touch(b);
    PcMouseInput::SetMode(PcMouseInput::Mode::None);
    EXPECT_FALSE(PcMouseInput::IsHeld(b));
}

TEST_F(PcMouseInputTest, ADestroyedHeldThingIsForgotten) {
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    PcMouseInput::Touch(a);
    PcMouseInput::Touch(b);
    engine::Destroy(a);
    Frames(1);
    // Set to 0 after the destruction, so that only the clean-up itself is counted.
    changes = 0;
    PcMouseInput::ForgetDestroyed();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PcMouseInput::Held().size(), 1u);
    // Nothing is left to remove, so no second notification goes out. The call can be repeated
    // without disturbing listeners.
    PcMouseInput::ForgetDestroyed();
    EXPECT_EQ(changes, 1);
}

TEST_F(PcMouseInputTest, APinchAnswersOnlyForItsThingAndOnlyOnceItMoved) {
    float spread = 0;
    PcMouseInput::BeginPinch(a);
    EXPECT_EQ(PcMouseInput::PinchCount(), 1);
    EXPECT_FALSE(PcMouseInput::TryGetPinch(a, spread)) << "still in the dead zone";
    // The spread is written even when the answer is no: 1 is the factor that changes nothing.
    EXPECT_EQ(spread, 1);
    PcMouseInput::Pinch(2);
    EXPECT_TRUE(PcMouseInput::TryGetPinch(a, spread));
    EXPECT_FALSE(PcMouseInput::TryGetPinch(b, spread));
    // The call for b returned false and still filled in 2, so a caller must go by the return value
    // and not by the spread.
    EXPECT_EQ(spread, 2) << "the spread is reported to any thing";
    PcMouseInput::EndPinch();
    // Ending the pinch takes the answer away at once, though the spread variable still reads 2
    // afterwards.
    EXPECT_FALSE(PcMouseInput::TryGetPinch(a, spread));
    EXPECT_EQ(spread, 2);
}

}  // namespace
