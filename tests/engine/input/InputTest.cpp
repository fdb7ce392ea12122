/*
 * Tests the way from simulated fingers, mouse, keys and sensors to what game code reads in Update.
 * InputDriver and the helpers in namespace test queue events, the engine applies them in a frame's
 * input phase, and TouchProbe copies the readings of each frame for the test to examine. Press and
 * release of one finger or key never share a frame, so a gesture with n moves takes n + 2 frames.
 * Gestures called from a test run the frames they need; inside a frame they can only be started as
 * tasks.
 */
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "support/EngineTest.h"
#include "support/InputScript.h"

using namespace engine;

namespace {

// What game code reads in Update, frame by frame.
class TouchProbe : public Behaviour {
public:
    // A copy of one Update's readings; Input itself shows only the current frame, so earlier ones
    // would be lost.
    struct Frame {
        std::vector<Touch> touches;
        Vector3 mouse;
        bool held = false, down = false, up = false;
    };
    std::vector<Frame> frames;
    void Update() override {
        frames.push_back({Input::touches(), Input::mousePosition(), Input::GetMouseButton(0),
                          Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)});
    }
};

class InputTest : public test::EngineTest {
protected:
    TouchProbe* probe = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        probe = GameObject::Create("probe")->AddComponent<TouchProbe>();
        // Runs one frame and drops its reading, so that frames[0] belongs to the first frame after
        // the test's own input.
        Frames(1);
        probe->frames.clear();
    }
};

TEST_F(InputTest, BackKeyIsDownAndUpForOneFrameEach) {
    InputDriver::KeyDown(KeyCode::Escape);
    InputDriver::KeyUp(KeyCode::Escape);  // queued in the same frame: waits a frame
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "nothing changes before the input phase";
    struct Reading { bool down, held, up; };
    std::vector<Reading> readings;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        readings.push_back({Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape),
                            Input::GetKeyUp(KeyCode::Escape)});
    }
    // Down, up and neither: each edge lasts one frame, and the key is held only in the frame
    // between press and release.
    EXPECT_TRUE(readings[0].down && readings[0].held && !readings[0].up);
    EXPECT_TRUE(!readings[1].down && !readings[1].held && readings[1].up);
    EXPECT_TRUE(!readings[2].down && !readings[2].held && !readings[2].up);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, AccelerationAndOrientationFromTheDriverAreReadBack) {
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0)) << "a phone held upright";
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
    test::Tilt({0.6f, -0.8f, 0});
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(Input::acceleration(), Vector3(0.6f, -0.8f, 0));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::PortraitUpsideDown);

    // A shake: strong alternating jolts on x, then the reading from before.
    struct Jolts : Behaviour {
        std::vector<float> x;
        void Update() override { x.push_back(Input::acceleration().x); }
    };
    auto* jolts = GameObject::Create("jolts")->AddComponent<Jolts>();
    test::Shake(4);
    // An assertion that ends the test, as the lines below index into the list.
    ASSERT_GE(jolts->x.size(), 5u);
    // The jolt of 4 is added to the resting 0.6 and then taken from it, giving 4.6 and -3.4.
    EXPECT_FLOAT_EQ(jolts->x[0], 4.6f);
    EXPECT_FLOAT_EQ(jolts->x[1], -3.4f);
    EXPECT_FLOAT_EQ(jolts->x.back(), 0.6f);
}

// Input is the current engine's: a nested engine reads its own, and the outer one its own again
// once it has gone. The second nested engine may well take the first one's place in memory.
TEST_F(InputTest, EachEngineReadsItsOwnInput) {
    test::Tilt({0.6f, -0.8f, 0});
    EXPECT_EQ(Input::acceleration(), Vector3(0.6f, -0.8f, 0));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Becomes the current engine when constructed; at the end of each round it is destroyed
        // and the outer engine is current again.
        Engine nested;
        EXPECT_EQ(InputSystem::Current(), nested.System<InputSystem>());
        EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0)) << "a new engine's phone is upright";
    }
    EXPECT_EQ(InputSystem::Current(), engine().System<InputSystem>());
    EXPECT_EQ(Input::acceleration(), Vector3(0.6f, -0.8f, 0));
}

TEST_F(InputTest, SwipeArrivesAsOneTouchThatAlsoDrivesTheMouse) {
    // The second argument is a displacement, not an end point: three moves take the finger to 600,
    // 700 and 800.
    test::Swipe(Vector2{500, 400}, Vector2{300, 0}, 3);
    auto& f = probe->frames;
    ASSERT_EQ(f.size(), 5u);  // press, three moves, release
    std::vector<TouchPhase> phases;
    Vector2 travelled;
    for (auto& frame : f) {
        ASSERT_EQ(frame.touches.size(), 1u);
        phases.push_back(frame.touches[0].phase);
        travelled += frame.touches[0].deltaPosition;
        // The mouse position follows the finger in every frame, the press and the release
        // included.
        EXPECT_EQ(Vector2(frame.mouse), frame.touches[0].position);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(f[0].touches[0].position, Vector2(500, 400));
    EXPECT_EQ(f[2].touches[0].position, Vector2(700, 400));
    // The release stays where the last move ended.
    EXPECT_EQ(f[4].touches[0].position, Vector2(800, 400));
    // The steps add up to the whole way, so no movement is lost or counted twice.
    EXPECT_EQ(travelled, Vector2(300, 0));
    EXPECT_TRUE(f[0].down && f[0].held);
    EXPECT_TRUE(f[3].held && !f[3].down);
    EXPECT_TRUE(f[4].up && !f[4].held);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // The touch is gone one frame after its end, and asking for an index that does not exist
    // throws.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, PinchArrivesAsTwoTouchesSpreadingApart) {
    test::Pinch(GameObject::Create("spot"), 100, 400, 3);  // the spot is at world (0, 0)
    auto& f = probe->frames;
    ASSERT_EQ(f.size(), 5u);
    auto distance = [](const TouchProbe::Frame& fr) {
        return Vector2::Distance(fr.touches[0].position, fr.touches[1].position);
    };
    // Checked for all frames first, because distance() and the lines below index both touches.
    for (auto& frame : f) ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(f[0].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[0].touches[1].phase, TouchPhase::Began);
    EXPECT_NE(f[0].touches[0].fingerId, f[0].touches[1].fingerId);
    EXPECT_NEAR(distance(f[0]), 100, 1e-3);
    // The gap grows by (400 - 100) / 3 = 100 with each move, so it is 300 in f[2], after the
    // second.
    EXPECT_NEAR(distance(f[2]), 300, 1e-3);
    EXPECT_NEAR(distance(f[3]), 400, 1e-3);
    EXPECT_EQ(f[2].touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(f[4].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[4].touches[1].phase, TouchPhase::Ended);
    // The fingers move apart evenly, so their midpoint stays on the spot.
    EXPECT_EQ((f[3].touches[0].position + f[3].touches[1].position) * 0.5f, Vector2(0, 0));
    // Only the first finger moves the mouse.
    EXPECT_EQ(Vector2(f[3].mouse), f[3].touches[0].position);
}

TEST_F(InputTest, TapWithinOneFrameIsStillSeenAndQuickTapsCountUp) {
    // Both events are queued before a frame runs. They are spread over two frames, as otherwise
    // Update would never see this finger.
    int id = InputDriver::TouchBegin({10, 10});
    InputDriver::TouchEnd(id);
    Frames(3);
    // Two units away and soon after the first tap, so it counts as the second of a pair. It fills
    // f[3] and f[4].
    test::Tap(Vector2{12, 10});
    auto& f = probe->frames;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(f[1].touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(f[2].touches.empty());
    EXPECT_EQ(f[0].touches[0].tapCount, 1);
    EXPECT_EQ(f[3].touches.at(0).tapCount, 2);
    EXPECT_EQ(f[3].touches[0].fingerId, 0) << "an ended finger's id is free again";
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnored) {
    Input::setMultiTouchEnabled(false);
    int first = InputDriver::TouchBegin({100, 100});
    // The refused finger gets -1 instead of an id, and no touch appears for it.
    EXPECT_EQ(InputDriver::TouchBegin({200, 200}), -1);
    Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, ARealMouseIsNoTouch) {
    InputDriver mouse(PointerKind::Mouse);
    // Here the second argument is the end point, unlike the one of test::Swipe. Two moves of 25
    // bring the mouse to x = 150 in f[2].
    mouse.Drag({100, 100}, {150, 100}, 2);
    auto& f = probe->frames;
    ASSERT_EQ(f.size(), 4u);
    for (auto& frame : f) EXPECT_TRUE(frame.touches.empty());
    EXPECT_TRUE(f[0].down);
    EXPECT_EQ(Vector2(f[2].mouse), Vector2(150, 100));
    EXPECT_TRUE(f[3].up);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, GesturesInsideAFrameAreScheduledNotRun) {
    struct Player : Behaviour {
        Task<> drag;
        bool blockingFailed = false;
        void Start() override {
            try {
                // A blocking gesture has to step frames itself, which cannot be done from inside
                // one, so it throws std::logic_error.
                InputDriver().Tap({1, 1});
            } catch (const std::logic_error&) {
                blockingFailed = true;
            }
            // Returns at once with a task that goes on as later frames run. It is kept in a member
            // so that the test can watch it after Start has returned.
            drag = InputDriver().StartDrag({0, 0}, {0, 90}, 3);
        }
    };
    auto* player = GameObject::Create("player")->AddComponent<Player>();
    Frames(1);
    EXPECT_TRUE(player->blockingFailed);
    ASSERT_TRUE(player->drag.valid());
    EXPECT_FALSE(player->drag.IsCompleted());
    // Stops stepping once the drag is complete, so the last recorded frame is the one with the
    // release.
    EXPECT_TRUE(Until([&] { return player->drag.IsCompleted(); }, 1));
    EXPECT_EQ(probe->frames.back().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(probe->frames.back().touches[0].position, Vector2(0, 90));
}

}  // namespace
