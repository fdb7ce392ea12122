#pragma once
// Pointer events: what a raycast hit, the data each handler receives, and the interfaces a
// component implements to receive them from the event system (EventSystem.h).
//
// A component gets an event only while it is enabled and its object active. Press, click,
// drag and scroll events go to the nearest object, from the hit object up through its parents,
// with a component that handles them, and to every such component on that object; enter and
// exit go to the hit object and each of its parents.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Graphic;
class Collider2D;

// One hit of a pointer raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;      // UI hits
    Ref<Collider2D> collider;  // 2D collider hits
    Vector3 worldPosition;     // where the pointer meets the hit object
    Vector2 screenPosition;
    int index = 0;             // 0 for the front-most hit
    bool isValid() const { return gameObject != nullptr; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

class PointerEventData : public BaseEventData {
public:
    // A touch's finger id; -1, -2, -3 for the mouse's left, right and middle buttons.
    int pointerId = -1;
    Vector2 position;       // screen pixels, now
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the press began
    InputButton button = InputButton::Left;
    Vector2 scrollDelta;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (gets up and click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> lastPress;        // the previous press's object, for click counting
    Ref<GameObject> pointerDrag;      // the object the drag events go to
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The pointer's object and its parents, which got enter and owe exit.
    std::vector<Ref<GameObject>> hovered;

    int clickCount = 0;     // presses in quick succession on the same object
    double clickTime = 0;   // real time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    // Off: the drag begins with the first movement, not past the event system's threshold.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release on the same object.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// At the press, to the object that would be dragged (before any movement).
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

// The drag events go to the nearest object that handles IDragHandler, found at the press.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

// Goes to the dragged object, wherever the pointer is released.
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// To the object under the pointer where a drag is released.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
