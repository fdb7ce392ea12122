/*
 * Runs a press-and-hold wheel as a state machine that Update steps once a frame: Idle, Arming,
 * Open, Closing. A press off the level screen's own controls arms it, and holding nearly still for
 * FillSeconds opens it. From then on sideways movement goes to PcMouseInput as a pinch factor,
 * while a release on the upper entry switches PcMouseInput to Together mode. The mode, the held
 * things and the spots live in PcMouseInput; the marks here only mirror them, reconciled by
 * RedrawMarks on its Changed event and animated by DrawMarks. HideWheel is the common way back to
 * Idle.
 */
#include "game/pc/PcRadialMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/toolkit/DraggableBase.h"
#include "game/pc/PcControlsUi.h"
#include "game/pc/PcMouseInput.h"

namespace game {
namespace {

using engine::Mathf::Clamp01;
using engine::Vector2;
using engine::Vector3;

constexpr auto& RadialNow = PcControlsUi::Now;
constexpr auto& RadialEaseOutBack = PcControlsUi::EaseOutBack;
// A negative y means "same as x", so one argument scales evenly.
void RadialScale(engine::Transform* t, float x, float y = -1) { t->setLocalScale({x, y < 0 ? x : y, 1}); }
void Place(engine::RectTransform* r, Vector2 p) { r->setAnchoredPosition(p); }
void Show(engine::Component* c, bool shown) { c->gameObject()->SetActive(shown); }
float RadialTowards(float v, float target, float step) { return engine::Mathf::MoveTowards(v, target, step); }

}  // namespace

PcRadialMenu* PcRadialMenu::Create(engine::RectTransform* levelScreen, std::function<bool()> pointerOnMenu,
                                   std::function<bool()> levelTaken) {
    engine::RectTransform* rect = PcControlsUi::Rect("PcRadialMenu", levelScreen);
    PcControlsUi::Stretch(rect);
    auto* menu = rect->gameObject()->AddComponent<PcRadialMenu>();
    menu->_levelScreen = levelScreen;
    menu->_root = rect;
    menu->_pointerOnMenu = std::move(pointerOnMenu);
    menu->_levelTaken = std::move(levelTaken);
    menu->Build();
    return menu;
}

void PcRadialMenu::Build() {
    engine::RectTransform* marks = PcControlsUi::Rect("Held", _root.get());
    PcControlsUi::Stretch(marks);
    _marksRoot = marks;
    engine::RectTransform* wheel = PcControlsUi::Rect("Wheel", _root.get());
    _wheel = wheel;
    auto* group = wheel->gameObject()->AddComponent<engine::CanvasGroup>();
    // The wheel takes no raycasts; OpenStep finds the entry under the pointer by distance instead.
    group->blocksRaycasts = false;
    group->interactable = false;
    _wheelGroup = group;
    // The ends are centred EndReach to each side, so half an end sticks out beyond each centre:
    // ends 100 wide at a reach of 200 would give a track of 500.
    float trackLength = EndSize.x + 2 * EndReach;
    _trackImage = PcControlsUi::Picture("Track", wheel, "pc_panel", {0, 0}, {trackLength, TrackHeight});
    _trackImage->type = engine::Image::Type::Sliced;
    _track = _trackImage->rectTransform();
    _smaller = PcControlsUi::Picture("Smaller", wheel, "pc_scale_down", {-EndReach, 0}, EndSize);
    _bigger = PcControlsUi::Picture("Bigger", wheel, "pc_scale_up", {EndReach, 0}, EndSize);
    _knob = PcControlsUi::Picture("Knob", wheel, "pc_selected", {0, 0}, KnobSize);
    _fill = PcControlsUi::Picture("Fill", wheel, "pc_selected", {0, 0}, FillSize);
    PcControlsUi::FillRadially(_fill.get(), true, 0);
    _togetherImage = PcControlsUi::Picture("Together", wheel, "pc_multi", {0, Radius}, EntrySize);
    _together = _togetherImage->rectTransform();
    _hubImage = PcControlsUi::Picture("Hub", wheel, "pc_hub", {0, 0}, HubSize);
    _hub = _hubImage->rectTransform();
    wheel->gameObject()->SetActive(false);
}

void PcRadialMenu::OnEnable() {
    // The listener holds a checked reference, so a change that arrives after the menu is destroyed
    // does nothing.
    engine::Ref<PcRadialMenu> self(this);
    _changedId = PcMouseInput::Changed().AddListener([self] {
        if (PcRadialMenu* m = self.tryGet()) m->RedrawMarks();
    });
}

void PcRadialMenu::OnDisable() {
    PcMouseInput::Changed().RemoveListener(_changedId);
    if (_state != State::Idle) HideWheel();
}

// Cancels without picking Together. Returns false when idle or already closing, so the caller can
// use the back press for something else.
bool PcRadialMenu::CloseByBack() {
    if (_state != State::Arming && _state != State::Open) return false;
    HideWheel();
    return true;
}

// A mark with GoneAt set is only fading out; it stays in the list until DrawMarks removes it, so
// the list's size would count too many.
int PcRadialMenu::liveMarks() const {
    return static_cast<int>(std::count_if(_marks.begin(), _marks.end(), [](const Mark& m) { return m.GoneAt < 0; }));
}

// --- per frame ---

void PcRadialMenu::Update() {
    bool taken = _levelTaken && _levelTaken();
    _marksRoot->gameObject()->SetActive(!taken);
    // While the level is taken no state is stepped and no mark is drawn, but destroyed things are
    // still dropped from PcMouseInput.
    if (taken) {
        if (_state != State::Idle) HideWheel();
        PcMouseInput::ForgetDestroyed();
        return;
    }
    bool down = engine::Input::GetMouseButtonDown(0);
    // A button that is simply not held counts as released too, so a hold still ends if the frame
    // with the release event was missed, for instance while the menu was disabled.
    bool up = engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0);
    switch (_state) {
        case State::Idle: IdleStep(down, up); break;
        case State::Arming: ArmingStep(up); break;
        case State::Open: OpenStep(up); break;
        case State::Closing: ClosingStep(); break;
    }
    PcMouseInput::ForgetDestroyed();
    DrawMarks();
}

// Treats the screen point as a world position at z 0, which fits a canvas whose world units are
// screen pixels.
Vector2 PcRadialMenu::ToLocal(engine::RectTransform* space, Vector2 screenPoint) const {
    return Vector2(space->InverseTransformPoint({screenPoint.x, screenPoint.y, 0}));
}

// Movement since the press in the root's units, not in pixels, so the distance limits scale with
// the canvas. It starts from the press point, not from the wheel's centre, which InsideWindow may
// have shifted.
Vector2 PcRadialMenu::Offset() const {
    Vector2 pointer(engine::Input::mousePosition());
    return ToLocal(_root.get(), pointer) - ToLocal(_root.get(), _pressedAt);
}

void PcRadialMenu::IdleStep(bool down, bool up) {
    if (!down) return;
    if ((_pointerOnMenu && _pointerOnMenu()) || (_levelTaken && _levelTaken())) return;
    Vector2 pointer(engine::Input::mousePosition());
    engine::GameObject* thing = nullptr;
    Under under = LookUnder(pointer, thing);
    if (under == Under::Screen) return;
    // In Together mode a press acts at once and no wheel appears: on a live mark it leaves the
    // mode, on a thing it touches that thing, elsewhere it touches a spot.
    if (PcMouseInput::Current() == PcMouseInput::Mode::Together) {
        Vector2 at = ToLocal(_marksRoot.get(), pointer);
        if (OnMark(at)) PcMouseInput::SetMode(PcMouseInput::Mode::None);
        else if (thing) PcMouseInput::Touch(thing);
        else PcMouseInput::TouchSpot(at);
        return;
    }
    // Checked after the Together branch, so a press and release within one frame still counts
    // there but never arms the wheel.
    if (up) return;
    _thing = thing;
    _state = State::Arming;
    // The true pointer position is kept for Offset and for a later spot; only the drawn wheel is
    // moved inside the window.
    _pressedAt = pointer;
    _since = RadialNow();
    Place(_wheel.get(), InsideWindow(ToLocal(_root.get(), pointer)));
}

Vector2 PcRadialMenu::InsideWindow(Vector2 p) const {
    engine::Rect r = _root->rect();
    // The ends grow while pinching, the Together entry while hovered.
    float side = EndReach + EndSize.x * 0.5f * 1.3f;
    float up = Radius + EntrySize.y * 0.5f * (1 + HoverGrow), down = FillSize.y * 0.5f;
    // With too little room the lower limit would exceed the upper one, which std::clamp does not
    // allow, so the point is left as it is.
    if (r.width < 2 * side || r.height < up + down) return p;
    return {std::clamp(p.x, r.xMin() + side, r.xMax() - side), std::clamp(p.y, r.yMin() + down, r.yMax() - up)};
}

// The first hit outside this menu decides alone; whatever lies behind it is not looked at. With no
// event system the answer is Screen, which starts nothing.
PcRadialMenu::Under PcRadialMenu::LookUnder(Vector2 screenPoint, engine::GameObject*& thing) const {
    thing = nullptr;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return Under::Screen;
    for (const engine::RaycastResult& hit : events->RaycastAll(screenPoint)) {
        engine::GameObject* go = hit.gameObject.tryGet();
        // This test must come before the next one: the menu is itself a child of the level screen,
        // so its own marks would otherwise be taken for screen controls.
        if (!go || go->transform()->IsChildOf(_root.get())) continue;
        if (go->transform()->IsChildOf(_levelScreen.get())) return Under::Screen;
        thing = engine::EventSystem::GetEventHandler<engine::IPointerDownHandler>(go);
        if (!thing) thing = engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(go);
        if (!thing) thing = engine::EventSystem::GetEventHandler<engine::IBeginDragHandler>(go);
        if (!thing) thing = engine::EventSystem::GetEventHandler<engine::IDragHandler>(go);
        return thing ? Under::Thing : Under::Empty;
    }
    return Under::Empty;
}

void PcRadialMenu::ArmingStep(bool up) {
    // An early release or too much movement gives up the hold before TakePressFromDrag has run, so
    // an ordinary click or drag goes on untouched.
    if (up || Offset().magnitude() > HoldTolerance) {
        HideWheel();
        return;
    }
    float e = RadialNow() - _since;
    if (e >= FillSeconds) {
        Open();
        return;
    }
    // Nothing shows at first, so a quick click does not flash the wheel.
    if (e < FillShowsAfter) return;
    _wheel->gameObject()->SetActive(true);
    // The fade-in takes a second stretch of FillShowsAfter, while the fill counts from the press.
    // If FillShowsAfter were a quarter of FillSeconds, the ring would appear a quarter full and be
    // opaque at half.
    _wheelGroup->setAlpha(Clamp01((e - FillShowsAfter) / FillShowsAfter));
    _fill->setFillAmount(Clamp01(e / FillSeconds));
    RadialScale(_hub.get(), GhostSize);
    RadialScale(_fill->transform(), GhostSize);
    // The last closing left the hub and fill shrunk and transparent, so scale and opacity are set
    // again here.
    SetAlpha(_hubImage.get(), 1);
    SetAlpha(_fill.get(), 1);
    for (engine::Component* c : {static_cast<engine::Component*>(_trackImage.get()), static_cast<engine::Component*>(_smaller.get()),
                                 static_cast<engine::Component*>(_bigger.get()), static_cast<engine::Component*>(_togetherImage.get()),
                                 static_cast<engine::Component*>(_knob.get())})
        Show(c, false);
    // ClosingStep shrinks the knob and DrawOpen only moves and shows it, so its scale has to be
    // restored here.
    RadialScale(_knob->transform(), 1);
}

// The open wheel takes the press from a thing being dragged, so that sliding to an entry moves
// nothing of the level; a press on anything else (a button held down) goes on. The press is the
// mouse's, or the finger's that drives the mouse: the desktop window's left button is a touch.
void PcRadialMenu::TakePressFromDrag() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    const engine::InputSystem* input = engine::InputSystem::Current();
    // With a real mouse both entries of the loop below are the same pointer.
    const int finger = input && input->mouseFromTouch() ? input->primaryFinger() : MousePointer;
    for (int pointer : {MousePointer, finger}) {
        const engine::PointerEventData* press = events->pointerData(pointer);
        engine::GameObject* pressed = press ? press->pointerPress.tryGet() : nullptr;
        if (pressed && pressed->GetComponent<DraggableBase>()) events->CancelPress(pointer);
    }
}

void PcRadialMenu::Open() {
    TakePressFromDrag();
    _state = State::Open;
    // _since is restarted on entering each timed state, so every animation counts from its own
    // beginning.
    _since = RadialNow();
    _picked = _pinching = false;
    _pinchAmount = _togetherHover = _hubFade = 0;
    // The thing may be missing, either because the press hit empty space or because it was
    // destroyed during the hold; the pinch then begins with null.
    PcMouseInput::BeginPinch(_thing.tryGet());
    _wheel->gameObject()->SetActive(true);
    _wheelGroup->setAlpha(1);
    _fill->setFillAmount(1);
    Show(_trackImage.get(), true);
    Show(_smaller.get(), true);
    Show(_bigger.get(), true);
    Show(_togetherImage.get(), true);
    Show(_knob.get(), false);
    // Drawn at once, so the parts just shown do not keep the scales left by the previous closing.
    DrawOpen(false);
}

void PcRadialMenu::OpenStep(bool up) {
    Vector2 offset = Offset();
    // Tested before the release, so a pointer this far from the press closes the wheel without
    // picking, even if the button goes up in the same frame.
    if (offset.magnitude() > CloseDistance) {
        Close(false);
        return;
    }
    // The entry is tested against the wheel's drawn centre, unlike the distance above, since the
    // two differ when the wheel was pushed in from an edge.
    Vector2 inWheel = ToLocal(_wheel.get(), Vector2(engine::Input::mousePosition()));
    bool onTogether = (inWheel - Vector2{0, Radius}).magnitude() <= EntryHitRadius;
    if (up) {
        Close(onTogether);
        return;
    }
    // Over the entry the pinch keeps its last value, so reaching for it does not resize anything
    // further.
    if (!onTogether) PinchFrom(offset);
    DrawOpen(onTogether);
}

void PcRadialMenu::PinchFrom(Vector2 offset) {
    float ax = std::fabs(offset.x), ay = std::fabs(offset.y);
    if (!_pinching) {
        // A pinch starts only once the sideways movement leaves the dead zone and is at least as
        // large as the vertical one. After that, vertical movement no longer matters.
        if (!(ax - PinchDeadZone > 0 && ay <= ax)) return;
        _pinching = true;
    }
    float amount = engine::Mathf::Clamp(ax - PinchDeadZone, 0.0f, PinchReach) * (offset.x < 0 ? -1.0f : 1.0f);
    _pinchAmount = amount;
    // The exponent runs from -1 to 1, so equal movement left and right gives reciprocal factors.
    // Were PinchFullSpread 4, full right would give 4, half right 2, the centre 1 and full left
    // 0.25.
    PcMouseInput::Pinch(std::pow(PinchFullSpread, amount / PinchReach));
}

void PcRadialMenu::DrawOpen(bool onTogether) {
    float e = RadialNow() - _since, dt = engine::Time::unscaledDeltaTime();
    float hub = GhostSize + (1 - GhostSize) * RadialEaseOutBack(Clamp01(e / PopSeconds));
    RadialScale(_hub.get(), hub);
    RadialScale(_fill->transform(), hub);
    _hubFade = RadialTowards(_hubFade, _pinching ? 1.0f : 0.0f, HoverSpeed * dt);
    SetAlpha(_hubImage.get(), 1 - HubClears * _hubFade);
    SetAlpha(_fill.get(), 1 - HubClears * _hubFade);
    float a = Clamp01(e / OpenSeconds), b = RadialEaseOutBack(a);
    RadialScale(_track.get(), b, 1);
    SetAlpha(_trackImage.get(), 0.9f * a);
    // Runs from -1 to 1; the end on the side being pinched grows to as much as 1.3 times its size,
    // which InsideWindow leaves room for.
    float p = _pinchAmount / PinchReach;
    Place(_smaller->rectTransform(), {-EndReach * b, 0});
    Place(_bigger->rectTransform(), {EndReach * b, 0});
    RadialScale(_smaller->transform(), a * (1 + 0.3f * std::max(0.0f, -p)));
    RadialScale(_bigger->transform(), a * (1 + 0.3f * std::max(0.0f, p)));
    Show(_knob.get(), _pinching);
    // Adds the dead zone back so the knob sits under the pointer's sideways offset: at -70 with a
    // dead zone of 20 the amount is -50 and the knob is drawn at -70. It stops once PinchReach is
    // used up.
    if (_pinching) Place(_knob->rectTransform(), {_pinchAmount + PinchDeadZone * (_pinchAmount < 0 ? -1.0f : 1.0f), 0});
    _togetherHover = RadialTowards(_togetherHover, onTogether ? 1.0f : 0.0f, HoverSpeed * dt);
    Place(_together.get(), {0, Radius * b});
    RadialScale(_together.get(), a * (1 + HoverGrow * _togetherHover));
    SetAlpha(_togetherImage.get(), Clamp01(2 * a));
}

void PcRadialMenu::Close(bool picked) {
    _state = State::Closing;
    _picked = picked;
    _since = RadialNow();
    // Ended here, before any change of mode. The state is already Closing, so HideWheel will not
    // end the pinch a second time.
    PcMouseInput::EndPinch();
    if (!picked) return;
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    // What was pressed becomes the first thing held. If it was empty space, or the thing has since
    // been destroyed, the press point is held as a spot.
    if (engine::GameObject* thing = _thing.tryGet()) PcMouseInput::Touch(thing);
    else PcMouseInput::TouchSpot(ToLocal(_marksRoot.get(), _pressedAt));
}

// Plays out the closing; presses made meanwhile are ignored because IdleStep does not run. The
// scale c starts slowly and then speeds up: halfway through it is still 0.75.
void PcRadialMenu::ClosingStep() {
    float a = Clamp01((RadialNow() - _since) / CloseSeconds), c = 1 - a * a;
    RadialScale(_hub.get(), c);
    RadialScale(_fill->transform(), c);
    // Multiplied by the fade the pinch had reached, so a half-cleared hub does not jump back to
    // full opacity.
    SetAlpha(_hubImage.get(), c * (1 - HubClears * _hubFade));
    SetAlpha(_fill.get(), c * (1 - HubClears * _hubFade));
    RadialScale(_track.get(), c, 1);
    SetAlpha(_trackImage.get(), 0.9f * c);
    Place(_smaller->rectTransform(), {-EndReach * c, 0});
    Place(_bigger->rectTransform(), {EndReach * c, 0});
    RadialScale(_smaller->transform(), c);
    RadialScale(_bigger->transform(), c);
    RadialScale(_knob->transform(), c);
    if (_picked) {
        // A picked entry stays in place and swells from 1.32 to about 1.78 while it fades, instead
        // of shrinking into the hub with the rest.
        RadialScale(_together.get(), (1 + 0.35f * a) * 1.32f);
        SetAlpha(_togetherImage.get(), 1 - a);
    } else {
        Place(_together.get(), {0, Radius * c});
        RadialScale(_together.get(), c);
        SetAlpha(_togetherImage.get(), c);
    }
    if (a >= 1) HideWheel();
}

void PcRadialMenu::HideWheel() {
    // Read before the state is reset. Only Open has a pinch under way: Arming has not begun one
    // and Close has already ended its own.
    if (_state == State::Open) PcMouseInput::EndPinch();
    _state = State::Idle;
    _thing = nullptr;
    _picked = false;
    _pinching = false;
    // The wheel may already be destroyed when this is reached from OnDisable.
    if (engine::RectTransform* wheel = _wheel.tryGet()) wheel->gameObject()->SetActive(false);
}

void PcRadialMenu::SetAlpha(engine::Image* image, float a) { PcControlsUi::SetAlpha(image, a); }

// --- marks ---

void PcRadialMenu::RedrawMarks() {
    // Brings the marks into line with PcMouseInput: marks without a counterpart start fading, and
    // new things and spots get a mark.
    float now = RadialNow();
    const auto& held = PcMouseInput::Held();
    const auto& spots = PcMouseInput::Spots();
    int liveSpots = 0;
    for (Mark& m : _marks) {
        if (m.GoneAt >= 0) continue;
        if (m.IsSpot) {
            // Spot marks are matched by count, not by position, so this relies on spots being
            // added at the end and cleared all together.
            if (spots.empty()) m.GoneAt = now;
            else ++liveSpots;
            continue;
        }
        bool stillHeld = std::any_of(held.begin(), held.end(), [&](const auto& h) { return h.alive() && h.tryGet() == m.Thing.tryGet(); });
        if (!stillHeld || !m.Thing.alive()) m.GoneAt = now;
    }
    // With two live spot marks and three spots, only spots[2] gets a new mark.
    for (size_t i = static_cast<size_t>(liveSpots); i < spots.size(); ++i) {
        Mark m;
        m.IsSpot = true;
        m.Spot = spots[i];
        m.Image = PcControlsUi::Picture("Mark", _marksRoot.get(), "pc_mark", spots[i], {SmallestMark, SmallestMark});
        m.Rect = m.Image->rectTransform();
        m.BornAt = now;
        _marks.push_back(m);
    }
    for (const auto& h : held) {
        engine::GameObject* thing = h.tryGet();
        if (!thing) continue;
        // Fading marks do not count, so a thing held again during its old mark's fade gets a fresh
        // one.
        bool marked = std::any_of(_marks.begin(), _marks.end(), [&](const Mark& m) { return m.GoneAt < 0 && !m.IsSpot && m.Thing.tryGet() == thing; });
        if (marked) continue;
        float side = MarkSide(thing);
        Mark m;
        m.Thing = thing;
        m.Image = PcControlsUi::Picture("Mark", _marksRoot.get(), "pc_mark", ToLocal(_marksRoot.get(), ScreenPointOfThing(thing)), {side, side});
        m.Rect = m.Image->rectTransform();
        m.BornAt = now;
        _marks.push_back(m);
    }
}

void PcRadialMenu::DrawMarks() {
    float now = RadialNow();
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (size_t k = _marks.size(); k-- > 0;) {
        Mark& m = _marks[k];
        engine::RectTransform* rect = m.Rect.tryGet();
        if (!rect) {
            _marks.erase(_marks.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (m.GoneAt >= 0) {
            float u = (now - m.GoneAt) / MarkSeconds;
            if (u >= 1) {
                engine::Destroy(rect->gameObject());
                _marks.erase(_marks.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            // A fading mark grows to 1.4 times its size and stays where it was, no longer
            // following its thing.
            RadialScale(rect, 1 + 0.4f * u);
            SetAlpha(m.Image.get(), 1 - u);
            continue;
        }
        // The pop-in is multiplied by a 5% pulse that takes the shared clock, so all live marks
        // beat together.
        RadialScale(rect, (1 + 0.05f * std::sin(5 * now)) * RadialEaseOutBack(Clamp01((now - m.BornAt) / MarkSeconds)));
        // Spots have no thing and keep the position they were created with.
        if (engine::GameObject* thing = m.Thing.tryGet()) Place(rect, ToLocal(_marksRoot.get(), ScreenPointOfThing(thing)));
    }
}

bool PcRadialMenu::OnMark(Vector2 at) const {
    for (const Mark& m : _marks) {
        engine::RectTransform* rect = m.Rect.tryGet();
        if (m.GoneAt >= 0 || !rect) continue;
        // Dividing by MarkRoom undoes the margin MarkSide added. With a MarkRoom of 1.5, a thing
        // 200 wide gets a mark of 300 and a reach of 100. The pulse changes the scale, not
        // sizeDelta, so the reach stays steady.
        float reach = rect->sizeDelta().x * 0.5f / MarkRoom;
        if ((at - rect->anchoredPosition()).magnitude() <= reach) return true;
    }
    return false;
}

Vector2 PcRadialMenu::ScreenPointOfThing(engine::GameObject* thing) const {
    Vector3 world = thing->transform()->position();
    // Uses the middle of the rectangle, because the transform's position is its pivot, which may
    // lie at an edge.
    if (engine::RectTransform* rt = thing->rectTransform()) world = rt->TransformPoint(Vector3(rt->rect().center()));
    engine::Canvas* canvas = thing->GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    // Without a canvas camera, world x and y are taken as screen pixels.
    if (!cam) return {world.x, world.y};
    return Vector2(cam->WorldToScreenPoint(world));
}

float PcRadialMenu::MarkSide(engine::GameObject* thing) const {
    engine::RectTransform* rt = thing->rectTransform();
    if (!rt || !thing->GetComponentInParent<engine::Canvas>()) return SmallestMark;
    engine::Canvas* canvas = thing->GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas->rootCanvas()->eventCamera();
    auto corners = rt->GetWorldCorners();
    auto toMarks = [&](Vector3 w) {
        Vector2 s = cam ? Vector2(cam->WorldToScreenPoint(w)) : Vector2{w.x, w.y};
        return ToLocal(_marksRoot.get(), s);
    };
    // Two opposite corners give the extent in the marks' units, and fabs keeps it positive if the
    // thing is flipped. RedrawMarks measures this once per mark, so later resizing does not change
    // the mark.
    Vector2 a = toMarks(corners[0]), b = toMarks(corners[2]);
    float side = MarkRoom * std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    return engine::Mathf::Clamp(side, SmallestMark, LargestMark);
}

}  // namespace game
