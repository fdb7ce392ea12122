#pragma once
// The desktop window's mouse as the phone's touch screen sees it: the left button is a finger,
// put down where the button goes down, moved with the pointer while it is held and lifted where
// it goes up; without the button the pointer is the bare mouse, hovering. The window feeds its
// mouse events through this, and the tests that play the window's input do too.
#include "engine/math/Vector3.h"

namespace engine {

class WindowPointer {
public:
    void Moved(Vector2 screenPoint);
    void LeftDown(Vector2 screenPoint);
    void LeftUp(Vector2 screenPoint);
    // The window lost the focus: as on the phone, a touch the app loses is cancelled.
    void Lost();
    bool down() const { return finger_ >= 0; }

private:
    int finger_ = -1;
};

}  // namespace engine
