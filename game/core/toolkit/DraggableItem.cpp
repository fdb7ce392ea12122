#include "game/core/toolkit/DraggableItem.h"

#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/toolkit/CanvasPlace.h"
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

engine::Vector2 DraggableItem::pos() {
    engine::Vector3 world = Moved()->position();
    if (canvasScreenSpace)
        if (engine::Camera* cam = mainCam()) {
            engine::Vector3 screen = cam->WorldToScreenPoint(world);
            return {screen.x, screen.y};
        }
    return {world.x, world.y};
}

void DraggableItem::setPos(engine::Vector2 p) {
    if (canvasScreenSpace)
        if (engine::Camera* cam = mainCam()) {
            engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
            p = {world.x, world.y};
        }
    Moved()->setPosition({p.x, p.y, 0});
}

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
    if (useRb2d)
        if (engine::Rigidbody2D* body = rb.tryGet()) {
            body->setVelocity({});
            body->setAngularVelocity(0);
        }
    if (moveFrontOnDrag) transform()->SetAsLastSibling();
    _draggingOffsetDistance = {};
}

engine::Vector2 DraggableItem::FollowTarget() {
    engine::Vector2 finger = fingerPos();
    engine::Vector2 now = pos();
    switch (dragType) {
        case DragType::Horizontal: return {offset.x + finger.x, now.y};
        case DragType::Vertical: return {now.x, offset.y + finger.y};
        case DragType::Both: break;
    }
    return offset + finger;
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
    engine::Vector2 target = FollowTarget();
    // The body lives in world space; a screen-space target goes through the camera as setPos does.
    if (canvasScreenSpace)
        if (engine::Camera* cam = mainCam()) {
            engine::Vector3 w = cam->ScreenToWorldPoint({target.x, target.y, 0});
            target = {w.x, w.y};
        }
    body->MovePosition(target);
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
    // Both ends are read afresh at every step, so the slide follows a canvas that moves or
    // rescales meanwhile.
    CanvasPlace from = CanvasPlace::Of(transform());
    engine::Ref<DraggableItem> self(this);
    t = engine::Tweens::Value(0.0f, 1.0f, autoResetDur, [self, from](float k) {
            DraggableItem* item = self.tryGet();
            if (!item) return;
            engine::Vector3 a = from.World();
            item->transform()->setPosition(a + (item->StartInWorld() - a) * k);
        }).SetTarget(gameObject());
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
