#pragma once
// Input for tests: presses, drags, swipes, pinches, taps and device motion at screen points
// or at objects' screen positions, each running the frames it takes, with a finger as on the
// phone (engine/input/InputDriver.h tells the frame counts). For the mouse, or for gestures
// that must run inside a frame, use engine::InputDriver directly.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"

namespace test {

inline engine::Vector2 ScreenPointOf(const engine::GameObject* target) {
    return engine::InputDriver::ScreenPointOf(target);
}

// Press and hold; the press has been handled when this returns (one frame ran).
inline engine::PointerHandle Press(engine::Vector2 at) {
    engine::PointerHandle h = engine::InputDriver().Press(at);
    engine::Engine::Get().Frame();
    return h;
}
inline engine::PointerHandle Press(const engine::GameObject* target) { return Press(ScreenPointOf(target)); }

// Moves a held pointer; one frame runs.
inline void MoveTo(const engine::PointerHandle& h, engine::Vector2 to) {
    engine::InputDriver::Move(h, to);
    engine::Engine::Get().Frame();
}
inline void MoveTo(const engine::PointerHandle& h, const engine::GameObject* target) { MoveTo(h, ScreenPointOf(target)); }

// Lifts a held pointer; one frame runs.
inline void Release(engine::PointerHandle& h) {
    engine::InputDriver::Release(h);
    engine::Engine::Get().Frame();
}

inline void Tap(engine::Vector2 at) { engine::InputDriver().Tap(at); }
inline void Tap(const engine::GameObject* target) { Tap(ScreenPointOf(target)); }
inline void Hold(const engine::GameObject* target, float seconds) {
    engine::InputDriver().Hold(ScreenPointOf(target), seconds);
}

inline void DragTo(engine::Vector2 from, engine::Vector2 to, int frames = 10) {
    engine::InputDriver().Drag(from, to, frames);
}
inline void DragTo(const engine::GameObject* item, engine::Vector2 to, int frames = 10) {
    DragTo(ScreenPointOf(item), to, frames);
}
inline void DragTo(const engine::GameObject* item, const engine::GameObject* target, int frames = 10) {
    DragTo(ScreenPointOf(item), ScreenPointOf(target), frames);
}
inline void DragBy(const engine::GameObject* item, engine::Vector2 delta, int frames = 10) {
    engine::Vector2 from = ScreenPointOf(item);
    DragTo(from, from + delta, frames);
}

inline void Swipe(engine::Vector2 from, engine::Vector2 delta, int frames = 5) {
    engine::InputDriver().Swipe(from, delta, frames);
}
inline void Swipe(const engine::GameObject* target, engine::Vector2 delta, int frames = 5) {
    Swipe(ScreenPointOf(target), delta, frames);
}

// Two fingers around the object's screen point, spread from `fromDistance` to `toDistance`.
inline void Pinch(const engine::GameObject* target, float fromDistance, float toDistance, int frames = 10) {
    engine::InputDriver::Pinch(ScreenPointOf(target), fromDistance, toDistance, frames);
}

// Device motion; one frame runs so that the new reading is in effect.
inline void Tilt(engine::Vector3 acceleration) {
    engine::InputDriver::SetAcceleration(acceleration);
    engine::Engine::Get().Frame();
}
inline void Turn(engine::DeviceOrientation orientation) {
    engine::InputDriver::SetOrientation(orientation);
    engine::Engine::Get().Frame();
}
inline void Shake(int frames = 10) { engine::InputDriver::Shake(frames); }

// A key pressed and let go: down in one frame, up in the next (two frames run).
inline void PressKey(engine::KeyCode key) {
    engine::InputDriver::KeyDown(key);
    engine::InputDriver::KeyUp(key);
    engine::Engine::Get().RunFrames(2);
}
inline void Back() { PressKey(engine::KeyCode::Escape); }

}  // namespace test
