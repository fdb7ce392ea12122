/*
 * Builds the input state that a frame's readers share. BeginFrame first drops what lasted one
 * frame, then lets gestures post their events, applies the queue, works out touch phases and
 * deltas, and lets the primary touch drive the mouse. Each step relies on the one before, so the
 * order matters. Touch records carry the working state, and touchList_ is the copy that readers
 * get.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

// A key, mouse button or finger, for pairing a release with its press.
long long TargetOf(const InputEvent& e) {
    // The high half tells keys, buttons and fingers apart and the low half holds the id, so key 1
    // and button 1 differ and finger 0 is still not zero. Zero means an event with nothing to
    // pair. A TouchMove shares its finger's target, so it cannot overtake a postponed release.
    switch (e.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: return (1LL << 32) | static_cast<unsigned>(e.id);
        case Kind::MouseDown:
        case Kind::MouseUp: return (2LL << 32) | static_cast<unsigned>(e.id);
        case Kind::TouchBegin:
        case Kind::TouchMove:
        case Kind::TouchEnd:
        case Kind::TouchCancel: return (3LL << 32) | static_cast<unsigned>(e.id);
        default: return 0;
    }
}

bool IsPress(Kind k) { return k == Kind::KeyDown || k == Kind::MouseDown || k == Kind::TouchBegin; }
bool IsRelease(Kind k) { return k == Kind::KeyUp || k == Kind::MouseUp || k == Kind::TouchEnd || k == Kind::TouchCancel; }
// The bound matches the three-element arrays in MouseState, which are indexed by the button.
bool ValidMouseButton(int b) { return b >= 0 && b < 3; }

// The last engine's input system. Input is read several times a frame, and the engine finds a
// system by hashing its type's name. A system clears the entry as it goes, so that an engine
// made later at the same address never gets it.
struct LastFound {
    const Engine* engine = nullptr;
    InputSystem* system = nullptr;
};
LastFound lastFound;

}  // namespace

InputSystem::InputSystem() : EngineSystem(-1000) {}

InputSystem::~InputSystem() {
    if (lastFound.system == this) lastFound = {};
}

InputSystem* InputSystem::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // A lookup that found no system is not kept as an answer; the next call asks the engine again.
    if (lastFound.engine != e || !lastFound.system) lastFound = {e, e->System<InputSystem>()};
    return lastFound.system;
}

void InputSystem::Post(const InputEvent& e) { queue_.push_back(e); }

int InputSystem::ReserveFinger() {
    if (!multiTouchEnabled && !reservedFingers_.empty()) return -1;
    // With 0 and 2 reserved this gives 1. An ended finger's id stays reserved until the next
    // StartFrame, so it is not handed out again while its touch is still listed.
    int id = 0;
    while (reservedFingers_.count(id)) ++id;
    reservedFingers_.insert(id);
    return id;
}

Task<> InputSystem::Play(Gesture gesture) {
    auto run = std::make_unique<Running>();
    run->step = std::move(gesture);
    // The task is taken before run is moved into the list, after which run is empty.
    Task<> task = run->done.task();
    gestures_.push_back(std::move(run));
    return task;
}

bool InputSystem::AnyKey() const {
    return !keysHeld_.empty() || std::any_of(mouse_.held.begin(), mouse_.held.end(), [](bool b) { return b; });
}

bool InputSystem::AnyKeyDown() const {
    return !keysDown_.empty() || std::any_of(mouse_.down.begin(), mouse_.down.end(), [](bool b) { return b; });
}

void InputSystem::BeginFrame() {
    StartFrame();
    std::vector<TaskCompletionSource<>> finished;
    RunGestures(finished);
    ApplyQueue();
    FinishTouches();
    DriveMouseFromTouch();
    // Tasks complete last, so code resumed by one reads this frame's finished state.
    for (auto& f : finished) f.TrySetResult();
}

void InputSystem::StartFrame() {
    keysDown_.clear();
    keysUp_.clear();
    mouse_.down.fill(false);
    mouse_.up.fill(false);
    mouse_.scroll = {};
    // Ended touches have now been listed for their one extra frame. Their ids are freed before the
    // records that hold them are erased.
    for (auto& r : touchRecords_)
        if (r.ended) reservedFingers_.erase(r.touch.fingerId);
    std::erase_if(touchRecords_, [](const TouchRecord& r) { return r.ended; });
    for (auto& r : touchRecords_) {
        // The position at the start of the frame is the base for this frame's delta. Resetting the
        // phase also makes Began last one frame, since FinishTouches treats a record in that phase
        // as new.
        r.previous = r.touch.position;
        r.touch.phase = TouchPhase::Stationary;
    }
}

void InputSystem::RunGestures(std::vector<TaskCompletionSource<>>& finished) {
    // The count is fixed up front, so a gesture that a step schedules starts next frame. The list
    // holds pointers, so g stays valid if it grows meanwhile.
    size_t n = gestures_.size();
    for (size_t i = 0; i < n; ++i) {
        Running& g = *gestures_[i];
        // Stays true if the step throws, so a failing gesture is dropped instead of being called
        // again.
        bool last = true;
        try {
            last = g.step(g.frame++);
        } catch (...) {
            Log::Exception(std::current_exception(), "input gesture");
            g.done.TrySetException(std::current_exception());
        }
        if (last) {
            finished.push_back(g.done);
            // An empty step marks the gesture for removal after the loop; erasing here would shift
            // the indices.
            g.step = nullptr;
        }
    }
    std::erase_if(gestures_, [](const auto& g) { return !g->step; });
}

void InputSystem::ApplyQueue() {
    std::deque<InputEvent> later;
    std::set<long long> pressedNow, deferred;
    while (!queue_.empty()) {
        InputEvent e = queue_.front();
        queue_.pop_front();
        long long target = TargetOf(e);
        // Once a release is postponed, later events of the same target wait behind it to keep
        // their order. Down, up, down of one key in one frame applies the first down now, and the
        // up and second down in the next frame. Other targets go ahead.
        if (target && deferred.count(target)) {
            later.push_back(e);
            continue;
        }
        if (IsRelease(e.kind) && pressedNow.count(target)) {
            deferred.insert(target);
            later.push_back(e);
            continue;
        }
        // A refused press does not count: a repeated KeyDown of a held key returns false, so a
        // KeyUp behind it applies at once.
        if (Apply(e) && IsPress(e.kind)) pressedNow.insert(target);
    }
    queue_ = std::move(later);
}

bool InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
        case Kind::MouseMove:
            mouse_.position = e.value;
            break;
        case Kind::MouseDown:
            // A button already held does not go down again, so a repeated press sets no second
            // down flag.
            if (!ValidMouseButton(e.id) || mouse_.held[e.id]) return false;
            mouse_.held[e.id] = mouse_.down[e.id] = true;
            break;
        case Kind::MouseUp:
            if (!ValidMouseButton(e.id) || !mouse_.held[e.id]) return false;
            mouse_.held[e.id] = false;
            mouse_.up[e.id] = true;
            break;
        case Kind::MouseScroll:
            // Several scroll events in one frame add up.
            mouse_.scroll += Vector2(e.value);
            break;
        case Kind::KeyDown: {
            auto k = static_cast<KeyCode>(e.id);
            if (!keysHeld_.insert(k).second) return false;
            keysDown_.insert(k);
            return true;
        }
        case Kind::KeyUp: {
            auto k = static_cast<KeyCode>(e.id);
            if (!keysHeld_.erase(k)) return false;
            keysUp_.insert(k);
            return true;
        }
        case Kind::Acceleration: acceleration_ = e.value; return true;
        case Kind::Orientation: orientation_ = e.orientation; return true;
        default:
            ApplyTouch(e);
            return true;
    }
    // The mouse cases alone get here; keys, motion and touches have returned. A real mouse event
    // takes over the mouse state until DriveMouseFromTouch claims it again.
    mouseSeen_ = true;
    mouseFromTouch_ = false;
    return true;
}

InputSystem::TouchRecord* InputSystem::FindTouch(int fingerId) {
    for (auto& r : touchRecords_)
        if (r.touch.fingerId == fingerId) return &r;
    return nullptr;
}

void InputSystem::ApplyTouch(const InputEvent& e) {
    TouchRecord* r = FindTouch(e.id);
    Vector2 at = e.value;
    if (e.kind == Kind::TouchBegin) {
        if (r || e.id < 0) return;
        // Already there for ids from ReserveFinger; this covers a touch posted with an id of its
        // own.
        reservedFingers_.insert(e.id);
        TouchRecord rec;
        rec.touch.fingerId = e.id;
        rec.touch.position = rec.previous = at;
        rec.touch.phase = TouchPhase::Began;
        double now = Engine::Get().time().realtime;
        // Measured from the last touch's end to this one's start. With the defaults, a release at
        // 10.0 s at (100,100) and a press at 10.2 s at (120,100) give a tapCount one higher. The
        // initial time of -1e9 keeps the first touch from counting as a repeat.
        bool again = now - lastTap_.time <= multiTapSeconds && Vector2::Distance(at, lastTap_.position) <= multiTapDistance;
        rec.touch.tapCount = again ? lastTap_.count + 1 : 1;
        touchRecords_.push_back(rec);
        return;
    }
    if (!r || r->ended) return;
    if (e.kind == Kind::TouchMove) {
        r->touch.position = at;
        return;
    }
    r->ended = true;
    r->touch.phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    // A canceled touch leaves the last tap as it was, so it does not extend a multi-tap.
    if (e.kind == Kind::TouchEnd) lastTap_ = {Engine::Get().time().realtime, r->touch.position, r->touch.tapCount};
}

void InputSystem::FinishTouches() {
    touchList_.clear();
    for (auto& r : touchRecords_) {
        Touch& t = r.touch;
        bool began = t.phase == TouchPhase::Began;
        // Compares with the start of the frame, so a finger that moved away and back within one
        // frame is Stationary. Began, Ended and Canceled are left alone.
        if (!r.ended && !began) t.phase = t.position == r.previous ? TouchPhase::Stationary : TouchPhase::Moved;
        t.deltaPosition = began ? Vector2{} : t.position - r.previous;
        touchList_.push_back(t);
    }
}

void InputSystem::DriveMouseFromTouch() {
    if (!simulateMouseWithTouches) return;
    if (primaryFinger_ < 0) {
        // The primary touch is the one that began while no other finger was down.
        bool othersDown = std::any_of(touchRecords_.begin(), touchRecords_.end(),
                                      [](const TouchRecord& r) { return r.touch.phase != TouchPhase::Began; });
        // A touch that is older than this frame blocks the choice, even one ending now. So when
        // the primary finger lifts while a second stays down, the second does not become the
        // mouse.
        if (othersDown || touchRecords_.empty()) return;
        const TouchRecord& first = touchRecords_.front();
        primaryFinger_ = first.touch.fingerId;
        mouse_.held[0] = mouse_.down[0] = true;
        mouse_.position = first.touch.position;
        mouseFromTouch_ = true;
        return;
    }
    TouchRecord* r = FindTouch(primaryFinger_);
    if (!r) {
        primaryFinger_ = -1;
        return;
    }
    mouse_.position = r->touch.position;
    mouseFromTouch_ = true;
    // End and cancel both let the button go, in the same frame in which the touch is listed as
    // over.
    if (r->ended) {
        mouse_.held[0] = false;
        mouse_.up[0] = true;
        primaryFinger_ = -1;
    }
}

ENGINE_REGISTER_SYSTEM(InputSystem);

}  // namespace engine
