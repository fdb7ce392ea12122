#pragma once
// The state behind Input, owned by the engine and brought up to date first in every frame.
// Raw events (from the scripted driver, and later from the desktop window) queue up between
// frames and are applied in order at the start of the next frame. A release queued in the
// same frame as its press waits one more frame, so that every press is seen for a frame.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        MouseMove, MouseDown, MouseUp, MouseScroll,
        TouchBegin, TouchMove, TouchEnd, TouchCancel,
        KeyDown, KeyUp,
        Acceleration, Orientation,
    };
    Kind kind = Kind::MouseMove;
    int id = 0;  // mouse button, finger id or key code
    Vector3 value;  // position, scroll delta or acceleration
    DeviceOrientation orientation = DeviceOrientation::Unknown;
};

class InputSystem final : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // The current engine's input state; null without an engine.
    static InputSystem* Current();

    void BeginFrame() override;

    // --- feeding ---
    void Post(const InputEvent& e);
    // Reserves the lowest free finger id for a touch about to begin; -1 when multi-touch is
    // off and a finger is already down.
    int ReserveFinger();

    // A gesture posts the events of its k-th frame (k = 0, 1, ...) when called and answers
    // true on its last frame. Its task completes in that frame's input phase.
    using Gesture = std::function<bool(int frame)>;
    Task<> Play(Gesture gesture);
    bool gesturesRunning() const { return !gestures_.empty(); }

    // --- state ---
    struct MouseState {
        Vector2 position;
        std::array<bool, 3> held{}, down{}, up{};
        Vector2 scroll;
    };
    const MouseState& mouse() const { return mouse_; }
    // True while the mouse state is driven by the primary touch (not by a real mouse).
    bool mouseFromTouch() const { return mouseFromTouch_; }
    // True once a real mouse event arrived: only then is the mouse a pointer of its own.
    bool mouseSeen() const { return mouseSeen_; }
    const std::vector<Touch>& touches() const { return touchList_; }
    int primaryFinger() const { return primaryFinger_; }

    bool Key(KeyCode k) const { return keysHeld_.count(k) > 0; }
    bool KeyDown(KeyCode k) const { return keysDown_.count(k) > 0; }
    bool KeyUp(KeyCode k) const { return keysUp_.count(k) > 0; }
    bool AnyKey() const;
    bool AnyKeyDown() const;

    Vector3 acceleration() const { return acceleration_; }
    DeviceOrientation orientation() const { return orientation_; }

    bool touchSupported = true;
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;
    // Taps closer than this in time (s) and space (px) count up tapCount.
    float multiTapSeconds = 0.3f;
    float multiTapDistance = 50.0f;

private:
    struct TouchRecord {
        Touch touch;
        Vector2 previous;
        bool ended = false;
    };
    struct Running {
        Gesture step;
        int frame = 0;
        TaskCompletionSource<> done;
    };

    void StartFrame();
    void ApplyQueue();
    bool Apply(const InputEvent& e);
    void ApplyTouch(const InputEvent& e);
    void FinishTouches();
    void DriveMouseFromTouch();
    TouchRecord* FindTouch(int fingerId);
    void RunGestures(std::vector<TaskCompletionSource<>>& finished);

    std::deque<InputEvent> queue_;
    std::vector<std::unique_ptr<Running>> gestures_;

    MouseState mouse_;
    bool mouseFromTouch_ = false;
    bool mouseSeen_ = false;
    std::vector<TouchRecord> touchRecords_;
    std::vector<Touch> touchList_;
    std::set<int> reservedFingers_;
    int primaryFinger_ = -1;
    struct LastTap {
        double time = -1e9;
        Vector2 position;
        int count = 0;
    } lastTap_;

    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    Vector3 acceleration_{0, -1, 0};
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
};

}  // namespace engine
