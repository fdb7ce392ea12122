#pragma once
// Scripted input for tests and headless runs; the desktop window feeds its real mouse and
// keyboard through the same raw entry points.
//
// Everything posted here takes effect at the next frame's input phase (a release posted in the
// frame of its press one frame later still). Two ways to play a gesture that takes frames:
//  - Start...(): schedules it and returns a task that completes in the input phase of the
//    gesture's last frame. Runs no frame itself; usable inside a frame (routines, tasks,
//    solution playback in headless runs). Several may run at once.
//  - the plain form (Tap, Drag, Pinch, ...): schedules the same gesture and runs engine frames
//    (Engine::Frame) until it is over, so on return its last frame has fully run. Only
//    outside a frame: called inside one it throws std::logic_error.
// Frame counts: a tap takes 2 frames (press, release); a drag or swipe of n frames takes n + 2
// (press at the start, n moves, release at the end in a frame of its own); a hold of s
// seconds presses, stays for s, then releases.
//
// Pointer gestures use a finger (PointerKind::Touch, as on the phone) or the mouse's left
// button (PointerKind::Mouse, as on the desktop); a pinch always uses two fingers.
#include <vector>

#include "engine/input/DeviceOrientation.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {

class GameObject;

enum class PointerKind { Touch, Mouse };

// A pointer that the driver holds down: a finger, or the mouse's left button.
struct PointerHandle {
    PointerKind kind = PointerKind::Touch;
    int id = -1;  // the finger id; -1 for the mouse
    bool held = false;
};

class InputDriver {
public:
    explicit InputDriver(PointerKind kind = PointerKind::Touch) : kind_(kind) {}
    PointerKind kind() const { return kind_; }

    // --- raw entry points ---
    static void MouseMove(Vector2 screenPoint);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void MouseScroll(Vector2 delta);
    // Answers the finger id, or -1 when the finger is refused (multi-touch off).
    static int TouchBegin(Vector2 screenPoint);
    static void TouchMove(int fingerId, Vector2 screenPoint);
    static void TouchEnd(int fingerId);
    static void TouchCancel(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void SetAcceleration(Vector3 g);
    static void SetOrientation(DeviceOrientation orientation);
    static void SetTouchSupported(bool supported);

    // The screen point of an object: a UI rectangle at its rectangle's centre, seen through its
    // canvas's camera (under a screen-overlay canvas its world x, y are the screen point); any
    // other object at its position seen through the main camera.
    static Vector2 ScreenPointOf(const GameObject* target);

    // --- one pointer of this driver's kind ---
    PointerHandle Press(Vector2 screenPoint) const;
    PointerHandle Press(const GameObject* target) const { return Press(ScreenPointOf(target)); }
    static void Move(const PointerHandle& pointer, Vector2 screenPoint);
    static void Move(const PointerHandle& pointer, const GameObject* target) { Move(pointer, ScreenPointOf(target)); }
    static void Release(PointerHandle& pointer);

    // --- gestures, scheduled ---
    Task<> StartTap(Vector2 at) const;
    Task<> StartHold(Vector2 at, float seconds) const;
    Task<> StartDrag(Vector2 from, Vector2 to, int frames = 10) const;
    // The number of frames follows from the speed in pixels per second of real time.
    Task<> StartDragAtSpeed(Vector2 from, Vector2 to, float pixelsPerSecond) const;
    // Along a polyline, at an even speed over `frames` frames.
    Task<> StartDragPath(std::vector<Vector2> path, int frames) const;
    // A quick drag by `delta`.
    Task<> StartSwipe(Vector2 from, Vector2 delta, int frames = 5) const;
    // Two fingers on either side of `centre`, along `angleDegrees` (0: side by side), spread
    // from `fromDistance` to `toDistance` apart.
    static Task<> StartPinch(Vector2 centre, float fromDistance, float toDistance, int frames = 10,
                             float angleDegrees = 0);
    // A burst of strong sideways jolts (alternating +-strength g on x), then the acceleration
    // from before.
    static Task<> StartShake(int frames = 10, float strength = 4);

    // --- gestures, run to the end (outside a frame) ---
    void Tap(Vector2 at) const { RunUntilDone(StartTap(at)); }
    void Hold(Vector2 at, float seconds) const { RunUntilDone(StartHold(at, seconds)); }
    void Drag(Vector2 from, Vector2 to, int frames = 10) const { RunUntilDone(StartDrag(from, to, frames)); }
    void DragAtSpeed(Vector2 from, Vector2 to, float pixelsPerSecond) const {
        RunUntilDone(StartDragAtSpeed(from, to, pixelsPerSecond));
    }
    void DragPath(std::vector<Vector2> path, int frames) const { RunUntilDone(StartDragPath(std::move(path), frames)); }
    void Swipe(Vector2 from, Vector2 delta, int frames = 5) const { RunUntilDone(StartSwipe(from, delta, frames)); }
    static void Pinch(Vector2 centre, float fromDistance, float toDistance, int frames = 10, float angleDegrees = 0) {
        RunUntilDone(StartPinch(centre, fromDistance, toDistance, frames, angleDegrees));
    }
    static void Shake(int frames = 10, float strength = 4) { RunUntilDone(StartShake(frames, strength)); }

    // Runs frames until `task` completes (at most `maxFrames`; then throws std::runtime_error).
    static void RunUntilDone(const Task<>& task, int maxFrames = 100000);

private:
    PointerKind kind_;
};

}  // namespace engine
