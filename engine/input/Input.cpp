/*
 * Forwards each query to the current InputSystem and falls back to a fixed answer when there is
 * none, so callers need no check of their own. Without a system, buttons, keys and touches read as
 * idle, the feature switches read as true and the setters do nothing.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {

InputSystem* State() { return InputSystem::Current(); }
// Checked before the mouse arrays are indexed, so a button number such as -1 or 3 reads as not
// pressed.
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

Vector3 Input::mousePosition() {
    auto* s = State();
    return s ? Vector3(s->mouse().position) : Vector3{};
}

bool Input::GetMouseButton(int b) {
    auto* s = State();
    return s && ValidButton(b) && s->mouse().held[b];
}

bool Input::GetMouseButtonDown(int b) {
    auto* s = State();
    return s && ValidButton(b) && s->mouse().down[b];
}

bool Input::GetMouseButtonUp(int b) {
    auto* s = State();
    return s && ValidButton(b) && s->mouse().up[b];
}

Vector2 Input::mouseScrollDelta() {
    auto* s = State();
    return s ? s->mouse().scroll : Vector2{};
}

int Input::touchCount() {
    auto* s = State();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

// Valid indexes run from 0 to touchCount() - 1; with two touches, 2 throws. Without a system the
// count is 0 and every index throws, which is why State() needs no null check below.
Touch Input::GetTouch(int index) {
    int n = touchCount();
    if (index < 0 || index >= n)
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " is not below touchCount " +
                                std::to_string(n));
    return State()->touches()[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
    auto* s = State();
    // Returns a copy, so the caller's list does not follow later changes in the system.
    return s ? s->touches() : std::vector<Touch>{};
}

bool Input::touchSupported() {
    auto* s = State();
    return s ? s->touchSupported : true;
}

bool Input::multiTouchEnabled() {
    auto* s = State();
    return s ? s->multiTouchEnabled : true;
}

void Input::setMultiTouchEnabled(bool enabled) {
    if (auto* s = State()) s->multiTouchEnabled = enabled;
}

bool Input::simulateMouseWithTouches() {
    auto* s = State();
    return s ? s->simulateMouseWithTouches : true;
}

void Input::setSimulateMouseWithTouches(bool enabled) {
    if (auto* s = State()) s->simulateMouseWithTouches = enabled;
}

bool Input::GetKey(KeyCode k) {
    auto* s = State();
    return s && s->Key(k);
}

bool Input::GetKeyDown(KeyCode k) {
    auto* s = State();
    return s && s->KeyDown(k);
}

bool Input::GetKeyUp(KeyCode k) {
    auto* s = State();
    return s && s->KeyUp(k);
}

bool Input::anyKey() {
    auto* s = State();
    return s && s->AnyKey();
}

bool Input::anyKeyDown() {
    auto* s = State();
    return s && s->AnyKeyDown();
}

Vector3 Input::acceleration() {
    auto* s = State();
    // One unit down the y axis, in keeping with the Portrait fallback of deviceOrientation().
    return s ? s->acceleration() : Vector3{0, -1, 0};
}

DeviceOrientation Input::deviceOrientation() {
    auto* s = State();
    return s ? s->orientation() : DeviceOrientation::Portrait;
}

}  // namespace engine
