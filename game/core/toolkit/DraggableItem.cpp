#include "game/core/toolkit/DraggableItem.h"

#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/audio/AudioManager.h"

namespace game {

namespace {

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

// --- positions ---

engine::Transform* DraggableItem::Moved() const {
    if (engine::GameObject* target = customTarget.tryGet()) return target->transform();
    return transform();
}

engine::Vector3 DraggableItem::transformPosition() const { return Moved()->position(); }

void DraggableItem::setTransformPosition(engine::Vector3 p) { Moved()->setPosition({p.x, p.y, 0}); }

engine::Camera* DraggableItem::mainCam() {
    if (!_mainCam) _mainCam = engine::Camera::main();
    return _mainCam.tryGet();
}

engine::Vector2 DraggableItem::pos() { return DragSupport::WorkPos(Moved()->position(), canvasScreenSpace ? mainCam() : nullptr); }

void DraggableItem::setPos(engine::Vector2 p) { Moved()->setPosition(DragSupport::WorldOf(p, canvasScreenSpace ? mainCam() : nullptr)); }

engine::Vector2 DraggableItem::fingerPos() const { return DragSupport::FingerPos(supportMultiTouch, pointerId); }

engine::Vector3 DraggableItem::StartInWorld() const {
    engine::GameObject* startCanvas = _startCanvas.tryGet();
    if (startCanvas && (startPos - _startPosKept).sqrMagnitude() < 1e-10f) {
        engine::Vector3 w = startCanvas->transform()->TransformPoint(_startInCanvas);
        return {w.x, w.y, 0};
    }
    return {startPos.x, startPos.y, 0};
}

// --- lifecycle ---

void DraggableItem::Awake() {
    draggingOffsetDistanceInPixel = engine::Vector2::Scale(draggingOffsetDistanceInViewPoint, ScreenSize());
}

void DraggableItem::Start() {
    if (useRb2d) rb = GetComponent<engine::Rigidbody2D>();
    if (constrainPosition) {
        canvas = engine::GameObject::Find("Canvas");
        MeasureArea();
    }
    engine::Vector3 p = autoResetSpace == Space::Local ? transform()->localPosition() : transform()->position();
    startPos = {p.x, p.y};
    if (auto* c = GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = c->rootCanvas();
        _startCanvas = root->gameObject();
        _startInCanvas = root->transform()->InverseTransformPoint(transform()->position());
    }
    _startPosKept = startPos;
}

void DraggableItem::OnDisable() {
    // Not while the object or this component is on its way out.
    if (gameObject()->IsDestroyPending() || IsDestroyPending()) return;
    DisabledEvent.Invoke();
}

void DraggableItem::MeasureArea() {
    constrantsRect2 = DragSupport::Measure(DragSupport::FindCanvas(canvas), constaintsRect.tryGet(), canvasScreenSpace,
                                           constrantsRect2);
}

// --- the drag ---

void DraggableItem::OnPointerDown(engine::PointerEventData& eventData) {
    pointerId = eventData.pointerId;
    draggingOffsetDistanceInPixel = engine::Vector2::Scale(draggingOffsetDistanceInViewPoint, ScreenSize());
    if (constrainPosition) MeasureArea();
    offset = pos() - fingerPos();
    dragging = true;
    DragStartedEvent.Invoke();
    // Stopped where it stands, not sent to its end.
    if (t.valid()) t.Kill(false);
    if (useRb2d) DragSupport::Halt(rb.tryGet());
    if (moveFrontOnDrag) transform()->SetAsLastSibling();
    _draggingOffsetDistance = {};
}

engine::Vector2 DraggableItem::FollowTarget() {
    return DragSupport::Follow(static_cast<int>(dragType), offset, fingerPos(), pos());
}

void DraggableItem::Update() {
    if (!dragging || useRb2d) return;
    if (dragType == DragType::Both) {
        float k = engine::Mathf::Clamp01(10.0f * engine::Time::deltaTime());
        _draggingOffsetDistance = engine::Vector2::LerpUnclamped(_draggingOffsetDistance, draggingOffsetDistanceInPixel, k);
    }
    engine::Vector2 target = FollowTarget() + _draggingOffsetDistance;
    if (constrainPosition)
        target = DragSupport::Clamp(target, constrantsRect2, constaintsRect.tryGet(), canvas.tryGet(), canvasScreenSpace);
    setPos(target);
}

void DraggableItem::FixedUpdate() {
    if (!dragging || !useRb2d) return;
    engine::Rigidbody2D* body = rb.tryGet();
    if (!body) return;
    // The body lives in world space; a screen-space target goes through the camera as setPos does.
    engine::Vector3 target = DragSupport::WorldOf(FollowTarget(), canvasScreenSpace ? mainCam() : nullptr);
    body->MovePosition({target.x, target.y});
}

void DraggableItem::OnPointerUp(engine::PointerEventData&) { Release(); }

void DraggableItem::OnPointerUp() { Release(); }

void DraggableItem::Release() {
    dragging = false;
    DragEndedEvent.Invoke();
    if (enabled() && autoResetPosOnRelease) ResetPosition();
    _draggingOffsetDistance = {};
}

void DraggableItem::Enable() { setEnabled(true); }

void DraggableItem::Disable() {
    setEnabled(false);
    OnPointerUp();
}

// --- the slide back ---

void DraggableItem::ResetPosition() {
    if (autoResetSound)
        if (AudioManager* audio = AudioManager::instance()) audio->Play(autoResetSound, false, false);
    if (t.valid()) t.Kill(false);
    if (autoResetSpace == Space::Local) {
        t = engine::DOLocalMove(transform(), {startPos.x, startPos.y, 0}, autoResetDur);
        return;
    }
    t = DragSupport::SlideBack(this, autoResetDur, [](engine::Component* c) { return static_cast<DraggableItem*>(c)->StartInWorld(); });
}

void DraggableItem::PlayPickupOnDragStart() {
    DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
}

void DraggableItem::PlayYerlestirmeOnDragRelease() {
    DragEndedEvent.AddListener([] { AudioManager::PlayYerlestirme(); });
}

void DraggableItem::Describe(engine::TypeBuilder<DraggableItem>& t) {
    t.Field("DragStartedEvent", &DraggableItem::DragStartedEvent)
        .Field("DragEndedEvent", &DraggableItem::DragEndedEvent)
        .Field("DisabledEvent", &DraggableItem::DisabledEvent)
        .Field("dragType", &DraggableItem::dragType)
        .Field("constrainPosition", &DraggableItem::constrainPosition)
        .Field("constaintsRect", &DraggableItem::constaintsRect)
        .Field("dragging", &DraggableItem::dragging)
        .Field("useRb2d", &DraggableItem::useRb2d)
        .Field("canvasScreenSpace", &DraggableItem::canvasScreenSpace)
        .Field("supportMultiTouch", &DraggableItem::supportMultiTouch)
        .Field("autoResetPosOnRelease", &DraggableItem::autoResetPosOnRelease)
        .Field("autoResetSpace", &DraggableItem::autoResetSpace)
        .Field("autoResetDur", &DraggableItem::autoResetDur)
        .Field("autoResetSound", &DraggableItem::autoResetSound)
        .Field("moveFrontOnDrag", &DraggableItem::moveFrontOnDrag)
        .Field("startPos", &DraggableItem::startPos)
        .Field("draggingOffsetDistanceInViewPoint", &DraggableItem::draggingOffsetDistanceInViewPoint)
        .Field("customTarget", &DraggableItem::customTarget)
        .Method("Enable", &DraggableItem::Enable)
        .Method("Disable", &DraggableItem::Disable)
        .Method("ResetPosition", &DraggableItem::ResetPosition);
}

ENGINE_REGISTER_COMPONENT(DraggableItem);

}  // namespace game
