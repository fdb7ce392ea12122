#pragma once
// What game code reads of the pointer, the touches, the keys and the device's motion. The
// state changes only at the start of a frame (the input phase), so every reader in a frame
// sees the same values. Without a running engine every reading is its default.
//
// Like a phone: the first finger down (the primary touch) also moves the mouse position and
// holds mouse button 0 until it lifts, so code reading either sees the finger. With a real
// mouse and no fingers, touchCount is 0.
#include <vector>

#include "engine/input/DeviceOrientation.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    // Mouse: button 0 left, 1 right, 2 middle. Screen pixels, origin bottom-left.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // went down in this frame
    static bool GetMouseButtonUp(int button);    // went up in this frame
    static Vector2 mouseScrollDelta();

    // Touches in the order they began; a touch that ended is listed once more, in the frame
    // it ended (phase Ended or Canceled). GetTouch throws std::out_of_range past touchCount.
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported();
    // With multi-touch off only one finger is tracked; further fingers are ignored.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();      // any key or mouse button held
    static bool anyKeyDown();  // any key or mouse button went down in this frame

    // In g along the device's axes; a phone held upright reads about (0, -1, 0).
    static Vector3 acceleration();
    static DeviceOrientation deviceOrientation();
};

}  // namespace engine
