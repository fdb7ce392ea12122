/*
 * Turns scripted pointer, key and motion actions into events queued on the running engine's
 * InputSystem. The raw entry points each post one event. The gestures are step functions handed to
 * InputSystem::Play, which calls them with k = 0, 1, ... in successive input phases. A step posts
 * through the same entry points, and because steps run before the queue is applied, its events
 * count in that very frame. The blocking forms go through RunUntilDone, which drives whole engine
 * frames until the gesture's task completes.
 */
#include "engine/input/InputDriver.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/CanvasScreenPoint.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

InputSystem& Sys() {
    InputSystem* s = InputSystem::Current();
    if (!s) throw std::logic_error("InputDriver: no engine is running");
    return *s;
}

void PostAt(Kind kind, int id, Vector3 value) {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.value = value;
    Sys().Post(e);
}

// A simulated clock tells its frame length; with another clock 1/60 s is assumed, so frame counts
// worked out from seconds or speeds are then estimates.
double FrameSeconds() {
    auto* sim = dynamic_cast<SimulatedClock*>(&Engine::Get().clock());
    return sim ? sim->frameSeconds() : 1.0 / 60.0;
}

// The point `fraction` (0..1) of the way along a polyline, by length.
Vector2 AlongPath(const std::vector<Vector2>& path, float fraction) {
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    float want = total * Mathf::Clamp01(fraction);
    for (size_t i = 1; i < path.size(); ++i) {
        float seg = Vector2::Distance(path[i - 1], path[i]);
        // For the path (0,0), (10,0), (10,30) and fraction 0.5, want starts at 20 of 40; the first
        // segment uses up 10, and the remaining 10 of 30 gives (10,10). The seg > 0 test skips
        // repeated points, which would divide zero by zero.
        if (want <= seg && seg > 0) return Vector2::LerpUnclamped(path[i - 1], path[i], want / seg);
        want -= seg;
    }
    // Reached with a single point, with points that all coincide, or when rounding leaves want
    // just past the last segment. The path must not be empty.
    return path.back();
}

}  // namespace

// --- raw entry points ---

void InputDriver::MouseMove(Vector2 p) { PostAt(Kind::MouseMove, 0, p); }
void InputDriver::MouseDown(int button) { PostAt(Kind::MouseDown, button, {}); }
void InputDriver::MouseUp(int button) { PostAt(Kind::MouseUp, button, {}); }
void InputDriver::MouseScroll(Vector2 delta) { PostAt(Kind::MouseScroll, 0, delta); }

int InputDriver::TouchBegin(Vector2 p) {
    // The id is reserved at once, not when the event is applied, so two fingers begun before the
    // same frame get different ids. A refused finger posts nothing.
    int id = Sys().ReserveFinger();
    if (id >= 0) PostAt(Kind::TouchBegin, id, p);
    return id;
}

void InputDriver::TouchMove(int fingerId, Vector2 p) { PostAt(Kind::TouchMove, fingerId, p); }
void InputDriver::TouchEnd(int fingerId) { PostAt(Kind::TouchEnd, fingerId, {}); }
void InputDriver::TouchCancel(int fingerId) { PostAt(Kind::TouchCancel, fingerId, {}); }
void InputDriver::KeyDown(KeyCode key) { PostAt(Kind::KeyDown, static_cast<int>(key), {}); }
void InputDriver::KeyUp(KeyCode key) { PostAt(Kind::KeyUp, static_cast<int>(key), {}); }
void InputDriver::SetAcceleration(Vector3 g) { PostAt(Kind::Acceleration, 0, g); }

void InputDriver::SetOrientation(DeviceOrientation o) {
    InputEvent e;
    e.kind = Kind::Orientation;
    e.orientation = o;
    Sys().Post(e);
}

// Set directly rather than queued, so readers see the change at once, even in the middle of a
// frame.
void InputDriver::SetTouchSupported(bool supported) { Sys().touchSupported = supported; }

CanvasScreenPoint& CanvasScreenPointRule() {
    static CanvasScreenPoint rule;
    return rule;
}

Vector2 InputDriver::ScreenPointOf(const GameObject* target) {
    if (!target) throw std::invalid_argument("InputDriver: no target object");
    Vector3 world = target->transform()->position();
    if (auto* rt = target->rectTransform()) {
        auto corners = rt->GetWorldCorners();
        // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even of a
        // rotated rectangle.
        world = (corners[0] + corners[2]) * 0.5f;
        if (const CanvasScreenPoint& rule = CanvasScreenPointRule())
            if (std::optional<Vector2> point = rule(*target, world)) return *point;
    }
    Camera* cam = Camera::main();
    // Without a main camera the world x and y are taken as pixels.
    return cam ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world);
}

// --- one pointer ---

PointerHandle InputDriver::Press(Vector2 p) const {
    if (kind_ == PointerKind::Mouse) {
        // The move is posted before the button, since events apply in order and the press must
        // find the mouse already at p.
        MouseMove(p);
        MouseDown(0);
        return {PointerKind::Mouse, -1, true};
    }
    int id = TouchBegin(p);
    // A refused finger gives a handle with held false, on which Move and Release do nothing.
    return {PointerKind::Touch, id, id >= 0};
}

void InputDriver::Move(const PointerHandle& pointer, Vector2 p) {
    if (!pointer.held) return;
    if (pointer.kind == PointerKind::Mouse) MouseMove(p);
    else TouchMove(pointer.id, p);
}

void InputDriver::Release(PointerHandle& pointer) {
    if (!pointer.held) return;
    if (pointer.kind == PointerKind::Mouse) MouseUp(0);
    else TouchEnd(pointer.id);
    // Makes a second Release of the same handle do nothing.
    pointer.held = false;
}

// --- gestures ---

Task<> InputDriver::StartTap(Vector2 at) const {
    return StartHold(at, 0);
}

Task<> InputDriver::StartHold(Vector2 at, float seconds) const {
    // The small slack keeps float rounding from adding a frame: 0.1f s at 1/60 s comes to
    // 6.00000009 frames, which would round up to 7 instead of 6. Zero seconds becomes one frame,
    // so the release at k = 1 still follows the press at k = 0.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / FrameSeconds() - 1e-6)));
    // The step runs in later frames, when this driver may be gone, so it holds a copy instead of
    // this.
    InputDriver self = *this;
    return Sys().Play([self, at, frames, p = PointerHandle{}](int k) mutable {
        if (k == 0) p = self.Press(at);
        if (k < frames) return false;
        Release(p);
        return true;
    });
}

Task<> InputDriver::StartDrag(Vector2 from, Vector2 to, int frames) const {
    return StartDragPath({from, to}, frames);
}

Task<> InputDriver::StartDragAtSpeed(Vector2 from, Vector2 to, float pixelsPerSecond) const {
    // Written as a negation so that NaN is rejected as well as zero and negative speeds.
    if (!(pixelsPerSecond > 0)) throw std::invalid_argument("InputDriver: a drag speed must be above 0");
    double perFrame = pixelsPerSecond * FrameSeconds();
    // 300 pixels at 600 pixels per second and 1/60 s a frame is 10 pixels a frame, so 30 frames.
    int frames = static_cast<int>(std::ceil(Vector2::Distance(from, to) / perFrame - 1e-6));
    return StartDrag(from, to, std::max(1, frames));
}

Task<> InputDriver::StartDragPath(std::vector<Vector2> path, int frames) const {
    if (path.empty()) throw std::invalid_argument("InputDriver: a drag needs at least one point");
    // At least one move is needed to reach the end of the path, even if zero frames are asked for.
    frames = std::max(1, frames);
    InputDriver self = *this;
    return Sys().Play([self, path = std::move(path), frames, p = PointerHandle{}](int k) mutable {
        if (k == 0) {
            p = self.Press(path.front());
            return false;
        }
        if (k <= frames) {
            // k runs from 1 to frames here, so the last move has fraction 1 and lands on the end
            // of the path.
            Move(p, AlongPath(path, static_cast<float>(k) / static_cast<float>(frames)));
            return false;
        }
        Release(p);
        return true;
    });
}

Task<> InputDriver::StartSwipe(Vector2 from, Vector2 delta, int frames) const {
    return StartDrag(from, from + delta, frames);
}

Task<> InputDriver::StartPinch(Vector2 centre, float fromDistance, float toDistance, int frames, float angleDegrees) {
    frames = std::max(1, frames);
    float a = angleDegrees * Mathf::Deg2Rad;
    Vector2 axis{std::cos(a), std::sin(a)};
    auto ends = [=](float distance) {
        // With centre (500,500), angle 0 and distance 200 the fingers are at (400,500) and
        // (600,500).
        Vector2 half = axis * (distance * 0.5f);
        return std::pair<Vector2, Vector2>{centre - half, centre + half};
    };
    // The finger ids live in the step between frames. With multi-touch off the second stays -1,
    // and the checks below let the first finger play alone.
    return Sys().Play([=, first = -1, second = -1](int k) mutable {
        if (k == 0) {
            auto [p, q] = ends(fromDistance);
            first = TouchBegin(p);
            second = TouchBegin(q);
            return false;
        }
        if (k <= frames) {
            auto [p, q] = ends(Mathf::LerpUnclamped(fromDistance, toDistance, static_cast<float>(k) / frames));
            if (first >= 0) TouchMove(first, p);
            if (second >= 0) TouchMove(second, q);
            return false;
        }
        if (first >= 0) TouchEnd(first);
        if (second >= 0) TouchEnd(second);
        return true;
    });
}

Task<> InputDriver::StartShake(int frames, float strength) {
    frames = std::max(1, frames);
    return Sys().Play([=, before = Vector3{}](int k) mutable {
        // Read when the first step runs, not when the shake is scheduled, so changes applied in
        // between are kept. From (0,-1,0) with strength 4 the frames read (4,-1,0), (-4,-1,0) and
        // so on, and the call at k = frames restores the start value.
        if (k == 0) before = Sys().acceleration();
        if (k < frames) {
            float side = k % 2 == 0 ? strength : -strength;
            SetAcceleration(before + Vector3{side, 0, 0});
            return false;
        }
        SetAcceleration(before);
        return true;
    });
}

void InputDriver::RunUntilDone(const Task<>& task, int maxFrames) {
    Engine& e = Engine::Get();
    if (e.inFrame())
        throw std::logic_error("InputDriver: a gesture cannot run frames inside a frame; use its Start form");
    for (int n = 0; !task.IsCompleted(); ++n) {
        // The limit keeps a task that does not complete from running frames forever.
        if (n >= maxFrames) throw std::runtime_error("InputDriver: the gesture did not end");
        e.Frame();
    }
    task.Result();
}

}  // namespace engine
