// The shake detector and the device readings behind it, on the phone and in desktop mode.
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "game/core/toolkit/Accelerometer.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/toolkit/DevicePointer.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcPlatform.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using game::Accelerometer;

namespace {

class DeviceMotionTest : public test::GameTest {
protected:
    void LoadDetector() {
        ASSERT_TRUE(LoadText("Motion", R"({ "scene": "Motion", "objects": [
            { "name": "Detector", "components": [ { "type": "Accelerometer" } ] } ] })"));
        detector = Get<Accelerometer>("Detector");
        detector->OnShake.AddListener([this] { ++shakes; });
        Frames(2);
    }
    Accelerometer* detector = nullptr;
    // Counts OnShake calls. Accelerometer::isShaking is static and holds for one frame, so the
    // count is what still shows a jolt that falls between two checks.
    int shakes = 0;
};

TEST_F(DeviceMotionTest, AJoltAtTheThresholdAfterFilteringShakesAWeakerOneDoesNot) {
    LoadDetector();
    EXPECT_FALSE(Accelerometer::isShaking) << "lying still";
    // The filter moves 1/60 of the way first: 3.06 g leaves a 3.009 g jolt, 3 g only 2.95 g.
    test::Tilt({3.0f, -1, 0});
    // The comparison is made on squares: 2.95 g gives about 8.70, under the threshold of 9, while
    // 3.009 g gives about 9.05, over it.
    EXPECT_FALSE(Accelerometer::isShaking);
    EXPECT_EQ(shakes, 0);
    test::Tilt({0, -1, 0});
    // The first tilt pulled the filter about 0.05 g sideways. Closing 1/60 of the gap each frame,
    // it is back at rest after 600 frames, and the next jolt is measured from there.
    Frames(600);
    test::Tilt({3.06f, -1, 0});
    EXPECT_TRUE(Accelerometer::isShaking);
    EXPECT_EQ(shakes, 1);
    Frames(1);
    EXPECT_FALSE(Accelerometer::isShaking) << "the flag describes one frame";
}

TEST_F(DeviceMotionTest, AStrongShakeGestureIsDetectedAWeakOrSlowMotionIsNot) {
    LoadDetector();
    InputDriver::Shake(10, 2);
    EXPECT_EQ(shakes, 0);
    // The tilt climbs 0.02 g a step up to 3 g. A filter closing 1/60 of the gap each step trails
    // such a climb by no more than about 1.2 g, far below the 3 g needed.
    for (int i = 1; i <= 150; ++i) test::Tilt({0.02f * static_cast<float>(i), -1, 0});
    EXPECT_EQ(shakes, 0) << "a slow tilt is followed by the filter";
    InputDriver::Shake(10, 4);
    EXPECT_GT(shakes, 0);
}

TEST_F(DeviceMotionTest, InDesktopModeMotionComesFromTheSimulator) {
    game::PcPlatform::SetForTests(true);
    LoadDetector();
    // The device gets readings unlike the simulator's, so a value taken from the device would show
    // in the checks below.
    test::Tilt({0, 0, -1});
    test::Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(game::DeviceMotion::Acceleration(), (Vector3{0, -1, 0}));
    EXPECT_EQ(game::DeviceMotion::Orientation(), DeviceOrientation::Portrait);

    game::PcMotionSimulator::Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(game::DeviceMotion::Orientation(), DeviceOrientation::PortraitUpsideDown);
    Seconds(1);
    game::PcMotionSimulator::Shake();
    EXPECT_TRUE(Until([&] { return shakes == 1; }, 0.05));
    Frames(3);
    EXPECT_EQ(shakes, 1) << "the jolt shows in one frame";
    EXPECT_EQ(Input::acceleration(), (Vector3{0, 0, -1})) << "the device itself was not shaken";
}

TEST_F(DeviceMotionTest, OnAPhoneMotionAndPointersComeFromTheDevice) {
    test::Tilt({0.5f, -0.8f, 0});
    test::Turn(DeviceOrientation::FaceUp);
    EXPECT_EQ(game::DeviceMotion::Acceleration(), (Vector3{0.5f, -0.8f, 0}));
    EXPECT_EQ(game::DeviceMotion::Orientation(), DeviceOrientation::FaceUp);
    // Desktop mode is not switched on in this test, and the point comes back unchanged.
    EXPECT_EQ(game::DevicePointer::At({12, 34}), (Vector2{12, 34}));
}

TEST_F(DeviceMotionTest, InstanceSpawnsOneDetectorThatOutlivesItsScene) {
    // Neither scene holds a detector, so the one found must have been spawned by Instance() and
    // must survive the load of the second scene.
    RegisterEmptyScenes({"Empty", "Next"});
    ASSERT_TRUE(Load("Empty"));
    Accelerometer* first = Accelerometer::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Spawned Accelerometer");
    EXPECT_EQ(Accelerometer::Instance(), first);
    Frames(1);
    ASSERT_TRUE(Load("Next"));
    EXPECT_EQ(Accelerometer::Instance(), first);
    // Nine stands for 3 g, the limit that the jolt test works around.
    EXPECT_EQ(first->shakeDetectionThreshold, 9) << "held squared";
}

}  // namespace
