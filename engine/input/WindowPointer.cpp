/*
 * Turns window mouse events into driver calls: a press begins one touch, whose id stays in finger_
 * until the release or a lost focus, and moves go to that touch or else to the mouse.
 */
#include "engine/input/WindowPointer.h"

#include "engine/input/InputDriver.h"

namespace engine {

void WindowPointer::Moved(Vector2 screenPoint) {
    if (finger_ >= 0) InputDriver::TouchMove(finger_, screenPoint);
    else InputDriver::MouseMove(screenPoint);
}

void WindowPointer::LeftDown(Vector2 screenPoint) {
    if (finger_ < 0) finger_ = InputDriver::TouchBegin(screenPoint);
}

void WindowPointer::LeftUp(Vector2 screenPoint) {
    if (finger_ < 0) return;
    // The touch is brought to the release point first, so it ends there.
    InputDriver::TouchMove(finger_, screenPoint);
    InputDriver::TouchEnd(finger_);
    finger_ = -1;
}

void WindowPointer::Lost() {
    if (finger_ >= 0) InputDriver::TouchCancel(finger_);
    finger_ = -1;
}

}  // namespace engine
