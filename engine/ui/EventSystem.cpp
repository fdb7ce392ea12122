/*
 * Turns mouse and touch state into handler calls on game objects. PreUpdate takes each pointer in
 * turn, raycasts under it and drives Press, Release, ExitAndEnter and Drag, which pass state to
 * one another through the PointerEventData kept per pointer id in pointers_. A finger's entry is
 * erased when its touch ends, while the mouse buttons keep theirs. Handlers may destroy objects or
 * cancel a press, so targets are held as Ref and resolved again after handlers ran.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

double Now() { return Engine::Get().time().realtime; }

// Walks up from a to the first transform that b is a child of. Null when there is none, in which
// case the chains in ExitAndEnter run up to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() : EngineSystem(0) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? e->System<EventSystem>() : nullptr;
}

// A behaviour has to be enabled and active itself; other components only need an active object.
bool EventSystem::Receives(const Component* c) {
    if (!c || c->IsDestroyPending()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}

// Logs a std::exception from a handler and returns normally, so the rest of the pointer's
// processing goes on. Anything thrown that does not derive from std::exception passes through.
void EventSystem::Guarded(Component* c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        std::string type = c->typeName().empty() ? std::string("component") : c->typeName();
        Log::Exception(e, std::string(what) + " of " + type + " on '" + c->name() + "'");
    }
}

// --- raycasts ---

RaycastResult EventSystem::FromGraphic(Graphic* g, Vector2 screenPoint, int index) const {
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    r.screenPosition = screenPoint;
    r.index = index;
    Canvas* canvas = g->canvas();
    Vector3 world{screenPoint.x, screenPoint.y, g->transform()->position().z};
    // If the point cannot be projected onto the rectangle, the screen coordinates at the graphic's
    // depth are used, replacing whatever the call may have left in `world`.
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), screenPoint,
                                                                  canvas ? canvas->eventCamera() : nullptr, world))
        world = {screenPoint.x, screenPoint.y, g->transform()->position().z};
    r.worldPosition = world;
    return r;
}

namespace {

// A finger only ever touches the screen: what lies beyond its edges (a panel slid off it to
// hide) takes no input, whatever point a pointer reports.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}

std::vector<Collider2D*> CollidersAt(Vector2 screenPoint, Vector2& world) {
    Camera* cam = Camera::main();
    if (!cam) return {};
    world = cam->ScreenToWorld2D(screenPoint);
    // A layer has to be in both masks, so colliders on layers the main camera does not draw are
    // not hit.
    return Physics2D::OverlapPointAll(world, cam->cullingMask() & Physics2D::DefaultRaycastLayers);
}

RaycastResult FromCollider(Collider2D* c, Vector2 screenPoint, Vector2 world, int index) {
    RaycastResult r;
    r.gameObject = c->gameObject();
    r.collider = c;
    r.screenPosition = screenPoint;
    r.worldPosition = {world.x, world.y, c->transform()->position().z};
    r.index = index;
    return r;
}

}  // namespace

// A graphic wins over every collider regardless of depth, and the physics query runs only when no
// graphic was hit.
RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    if (!OnScreen(screenPoint)) return {};
    auto graphics = GraphicRaycaster::RaycastAll(screenPoint);
    if (!graphics.empty()) return FromGraphic(graphics.front(), screenPoint, 0);
    Vector2 world;
    for (Collider2D* c : CollidersAt(screenPoint, world))
        if (Receives(c)) return FromCollider(c, screenPoint, world, 0);
    return {};
}

// The index runs on from graphics to colliders: after two graphics, the first collider gets 2.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    if (!OnScreen(screenPoint)) return out;
    for (Graphic* g : GraphicRaycaster::RaycastAll(screenPoint))
        out.push_back(FromGraphic(g, screenPoint, static_cast<int>(out.size())));
    Vector2 world;
    for (Collider2D* c : CollidersAt(screenPoint, world))
        if (Receives(c)) out.push_back(FromCollider(c, screenPoint, world, static_cast<int>(out.size())));
    return out;
}

// --- queries ---

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::CancelPress(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& e = it->second;
    if (!e.pointerPress && !e.pointerDrag) return;
    // Released as canceled: the pressed object still gets OnPointerUp and a running drag
    // OnEndDrag, but there is no click and no drop. With touch false, the hover stays if the
    // pointer is still over the same object.
    Release(e, false, true);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* e = pointerData(pointerId);
    // Id -1 is the left mouse button; while it has no entry, the primary finger answers in its
    // place.
    if (!e && pointerId == -1)
        if (InputSystem* in = InputSystem::Current(); in && in->primaryFinger() >= 0) e = pointerData(in->primaryFinger());
    return e && e->pointerEnter != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A handler that changes the selection from inside OnDeselect or OnSelect is refused, since
    // the nested change would be overwritten or reported out of order.
    if (selecting_) {
        Log::Error("SetSelectedGameObject: already selecting an object");
        return;
    }
    if (selected_.tryGet() == go) return;
    selecting_ = true;
    BaseEventData data;
    Execute<IDeselectHandler>(selected_.tryGet(), "OnDeselect", [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Stored between the two calls, so OnDeselect still sees the old selection and OnSelect
    // already sees the new one.
    selected_ = go;
    Execute<ISelectHandler>(go, "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

// Clears the selection when the press lands on another select handler or on none. It never selects
// the new object; that is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    if (GetEventHandler<ISelectHandler>(over) != selected_.tryGet()) SetSelectedGameObject(nullptr);
}

// --- the frame ---

void EventSystem::PreUpdate() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    // Mouse state derived from a touch is skipped, otherwise one finger would press both as the
    // mouse and as a touch.
    if (input->mouseSeen() && !input->mouseFromTouch()) ProcessMouse(*input);
    for (const Touch& t : input->touches()) ProcessTouch(t);
}

PointerEventData& EventSystem::Pointer(int id, Vector2 position, bool& created) {
    auto [it, inserted] = pointers_.try_emplace(id);
    created = inserted;
    PointerEventData& e = it->second;
    // Starting at the current position makes the first delta zero instead of a jump from the
    // default position.
    if (inserted) {
        e.pointerId = id;
        e.position = position;
    }
    e.delta = position - e.position;
    e.position = position;
    return e;
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool created = false;
    PointerEventData& e = Pointer(touch.fingerId, touch.position, created);
    e.button = InputButton::Left;
    e.scrollDelta = {};
    e.pointerCurrentRaycast = Raycast(touch.position);
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (touch.phase == TouchPhase::Began) Press(e, true);
    if (released) {
        Release(e, true, touch.phase == TouchPhase::Canceled);
        // Erased last because Release works on this entry; `e` refers into it and must not be used
        // afterwards.
        pointers_.erase(touch.fingerId);
        return;
    }
    ExitAndEnter(e, Over(e));
    Drag(e);
}

void EventSystem::ProcessMouse(const InputSystem& input) {
    const auto& mouse = input.mouse();
    bool created = false;
    PointerEventData& left = Pointer(-1, mouse.position, created);
    left.pointerCurrentRaycast = Raycast(mouse.position);
    left.scrollDelta = mouse.scroll;
    for (int b = 0; b < 3; ++b) {
        // Buttons 0, 1 and 2 use ids -1, -2 and -3. They share one raycast, and the left button's
        // entry carries the scrolling and the per-frame hover.
        PointerEventData& e = b == 0 ? left : Pointer(-1 - b, mouse.position, created);
        e.button = static_cast<InputButton>(b);
        if (b > 0) e.pointerCurrentRaycast = left.pointerCurrentRaycast;
        // Down comes before up, so a click that starts and ends within one frame still arrives as
        // a press and then a release.
        if (mouse.down[b]) Press(e, false);
        if (mouse.up[b]) Release(e, false, false);
        if (b == 0) ExitAndEnter(e, Over(e));
        if (mouse.held[b]) Drag(e);
    }
    if (left.IsScrolling())
        ExecuteHierarchy<IScrollHandler>(Over(left), "OnScroll", [&](IScrollHandler& h) { h.OnScroll(left); });
}

// The object under the pointer; read afresh after handlers ran, which may have destroyed it.
GameObject* EventSystem::Over(const PointerEventData& e) { return e.pointerCurrentRaycast.gameObject.tryGet(); }

void EventSystem::Press(PointerEventData& e, bool touch) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    DeselectIfSelectionChanged(Over(e));
    // A finger has no hover before it lands, so its enter events are sent here, ahead of
    // OnPointerDown.
    if (touch) ExitAndEnter(e, Over(e));

    Ref<GameObject> pressed = ExecuteHierarchy<IPointerDownHandler>(
        Over(e), "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles clicks but not presses is still recorded as pressed; without this
    // Release would have nothing to match and would send no click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(Over(e));
    double now = Now();
    // Timed from press to press, against the object that Release last stored in lastPress. Three
    // quick presses on one button count 1, 2, 3; a slow one or another object starts again at 1.
    bool again = pressed && e.lastPress == pressed && now - e.clickTime < multiClickSeconds;
    e.clickCount = again ? e.clickCount + 1 : 1;
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = Over(e);
    // The drag target is looked up separately and may be an ancestor of the pressed object, such
    // as a scroll view around a button. OnBeginDrag waits until Drag sees enough movement.
    e.pointerDrag = GetEventHandler<IDragHandler>(Over(e));
    Execute<IInitializePotentialDragHandler>(e.pointerDrag.tryGet(), "OnInitializePotentialDrag",
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Release(PointerEventData& e, bool touch, bool canceled) {
    // A copy, because a handler may call CancelPress, which resets e.pointerPress.
    Ref<GameObject> press = e.pointerPress;
    Execute<IPointerUpHandler>(press.tryGet(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // A click needs the release to resolve to the same object as the press: pressing A and
    // releasing over B gives none. Drag also rules it out by clearing the press once another
    // object is dragged.
    bool clicked =
        !canceled && press && e.eligibleForClick && GetEventHandler<IPointerClickHandler>(Over(e)) == press.tryGet();
    if (clicked)
        Execute<IPointerClickHandler>(press.tryGet(), "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    bool dragged = e.dragging && e.pointerDrag != nullptr;
    // The drop goes out before OnEndDrag and before pointerDrag is reset, so the receiver can
    // still read what was dragged.
    if (dragged && !canceled) ExecuteHierarchy<IDropHandler>(Over(e), "OnDrop", [&](IDropHandler& h) { h.OnDrop(e); });

    e.eligibleForClick = false;
    if (press) e.lastPress = press;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    if (dragged) Execute<IEndDragHandler>(e.pointerDrag.tryGet(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.reset();

    // A lifted finger hovers over nothing, so all its hovered objects are left. The mouse stays on
    // screen and is updated only if the object under it differs from the one entered.
    if (touch) {
        ExitAndEnter(e, nullptr);
    } else if (Over(e) != e.pointerEnter.tryGet()) {
        ExitAndEnter(e, nullptr);
        ExitAndEnter(e, Over(e));
    }
}

void EventSystem::Drag(PointerEventData& e) {
    GameObject* drag = e.pointerDrag.tryGet();
    if (!drag || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold_);
        // Measured from the press position, so slow movement adds up over frames. With a threshold
        // of 10, an offset of 6 by 8 gives 100 against 100 and starts the drag.
        bool far = !e.useDragThreshold || (e.pressPosition - e.position).sqrMagnitude() >= threshold * threshold;
        if (!far) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // A press that turned into a drag of another object (a button in a scroll view) is over.
    if (GameObject* press = e.pointerPress.tryGet(); press && press != drag) {
        Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.reset();
        e.rawPointerPress.reset();
    }
    // Read again, since the handlers above may have destroyed the target or canceled the press.
    if (GameObject* target = e.pointerDrag.tryGet())
        Execute<IDragHandler>(target, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

// Moves the hover from the old object to the new one, sending exits before enters. Objects that
// contain both get neither event: going from one button to its sibling leaves the shared panel
// entered.
void EventSystem::ExitAndEnter(PointerEventData& e, GameObject* newEnterNow) {
    Ref<GameObject> newEnter(newEnterNow);
    GameObject* old = e.pointerEnter.tryGet();
    if (!newEnter || !old) {
        // The list is taken out first, so a handler that leads back here does not change it while
        // it is being walked.
        auto hovered = std::move(e.hovered);
        e.hovered.clear();
        for (auto& h : hovered)
            Execute<IPointerExitHandler>(h.tryGet(), "OnPointerExit", [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        if (!newEnter) {
            e.pointerEnter.reset();
            return;
        }
        // With no old object there is no common ancestor, so the new object and all its ancestors
        // are entered.
        old = nullptr;
    }
    if (old == newEnter) return;
    GameObject* common = CommonRoot(old, newEnter.tryGet());
    // The chains are taken before any handler runs: a handler may change the hierarchy.
    auto chain = [common](GameObject* from) {
        std::vector<Ref<GameObject>> out;
        for (Transform* t = from ? from->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
            out.emplace_back(t->gameObject());
        return out;
    };
    auto leaving = chain(old), entering = chain(newEnter.tryGet());
    for (auto& go : leaving) {
        Execute<IPointerExitHandler>(go.tryGet(), "OnPointerExit", [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        // Objects destroyed in the meantime are dropped along with the one just left.
        std::erase_if(e.hovered, [&go](const Ref<GameObject>& h) { return h == go || h == nullptr; });
    }
    e.pointerEnter = newEnter;
    for (auto& go : entering) {
        Execute<IPointerEnterHandler>(go.tryGet(), "OnPointerEnter", [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        e.hovered.push_back(go);
    }
}

ENGINE_REGISTER_SYSTEM(EventSystem);

}  // namespace engine
