#pragma once
// The pointer event system: an engine system that runs before Update in every frame (it needs
// no object in the scene; current() is the running engine's). Each pointer - every touch, and
// the mouse once a real mouse was used (a mouse driven by a touch is not a pointer of its
// own) - is raycast once a frame: first through the UI graphics (raycast targets, front-most
// first), then, when no graphic was hit, through the 2D colliders under the main camera
// (front-most first; layers in the camera's culling mask, "Ignore Raycast" left out). The
// events then go out as handler calls (PointerEvents.h), each guarded: an exception is logged
// and the rest goes on.
//
// Per pointer, in a frame: press (touch: enter, then down), release (up to the object that took
// the press; click when released over that same object; drop under the pointer and end drag
// to the dragged object when a drag ran), then, while held, exit and enter as the pointer
// moves between objects, and drag: begin once the pointer is pixelDragThreshold away from the
// press point, then a drag call each frame it moves. A drag that leaves its object still goes
// to it and ends on it. A canceled touch ends like a release but clicks and drops nothing.
// The mouse also hovers while no button is held, and its wheel scrolls (IScrollHandler).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct Touch;
class InputSystem;

class EventSystem final : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;

    // The running engine's event system; null without an engine.
    static EventSystem* current();

    void PreUpdate() override;

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void setPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    // Presses on one object closer together than this (s, real time) count up clickCount.
    float multiClickSeconds = 0.3f;

    // Whether the pointer is over an object that the raycast hits (UI or collider). The
    // default id asks for the mouse or, when the mouse is no pointer of its own, the primary
    // touch.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The data of a pointer followed in this frame; null when there is none.
    const PointerEventData* pointerData(int pointerId) const;
    // Takes the pointer's press away from the object that has it, as a canceled touch ends (up
    // and end-drag calls, no click, no drop); the button, still held, then drags and clicks
    // nothing until it is let go. Nothing without a press.
    void CancelPress(int pointerId);

    GameObject* currentSelectedGameObject() const { return selected_.tryGet(); }
    // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // The front-most hit under a screen point; invalid when nothing is hit.
    RaycastResult Raycast(Vector2 screenPoint) const;
    // Every hit, UI graphics first, then colliders, each front-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // --- handler lookup and calls, for the event system and for components that forward ---
    template <class H> static bool CanHandle(const GameObject* go);
    // The nearest object from `go` up through its parents with a live H handler.
    template <class H> static GameObject* GetEventHandler(GameObject* go);
    // Calls `fn` on every live H handler of `go`; answers whether there was one.
    template <class H> static bool Execute(GameObject* go, const char* what, const std::function<void(H&)>& fn);
    // Execute on the nearest handling object; answers that object (null when none, or when a
    // handler destroyed it).
    template <class H> static GameObject* ExecuteHierarchy(GameObject* go, const char* what, const std::function<void(H&)>& fn);

    // Whether a component takes events now (a behaviour: enabled and active).
    static bool Receives(const Component* c);

private:
    static void Guarded(Component* c, const char* what, const std::function<void()>& fn);
    PointerEventData& Pointer(int id, Vector2 position, bool& created);
    void ProcessMouse(const InputSystem& input);
    void ProcessTouch(const Touch& touch);
    static GameObject* Over(const PointerEventData& e);
    void Press(PointerEventData& e, bool touch);
    void Release(PointerEventData& e, bool touch, bool canceled);
    void Drag(PointerEventData& e);
    void ExitAndEnter(PointerEventData& e, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);
    RaycastResult FromGraphic(Graphic* g, Vector2 screenPoint, int index) const;

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
};

template <class H>
bool EventSystem::CanHandle(const GameObject* go) {
    if (!go) return false;
    for (auto& c : go->components())
        if (ComponentCast<H>(c.get()) && Receives(c.get())) return true;
    return false;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

template <class H>
bool EventSystem::Execute(GameObject* go, const char* what, const std::function<void(H&)>& fn) {
    if (!go) return false;
    // Handlers may add or destroy components: call a snapshot of live handles.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (ComponentCast<H>(c.get()) && Receives(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.tryGet();
        if (!c || !Receives(c)) continue;
        H* h = ComponentCast<H>(c);
        Guarded(c, what, [&] { fn(*h); });
    }
    return !targets.empty();
}

template <class H>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, const char* what, const std::function<void(H&)>& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (!target) return nullptr;
    Ref<GameObject> keep(target);
    Execute<H>(target, what, fn);
    return keep.tryGet();
}

}  // namespace engine
