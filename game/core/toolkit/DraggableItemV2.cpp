#include "game/core/toolkit/DraggableItemV2.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/CanvasPlace.h"

namespace game {

engine::Camera* DraggableItemV2::mainCam() {
    if (!_mainCam) _mainCam = engine::Camera::main();
    return _mainCam.tryGet();
}

engine::Vector2 DraggableItemV2::pos() {
    engine::Vector3 world = transform()->position();
    if (canvasScreenSpace)
        if (engine::Camera* cam = mainCam()) {
            engine::Vector3 screen = cam->WorldToScreenPoint(world);
            return {screen.x, screen.y};
        }
    return {world.x, world.y};
}

void DraggableItemV2::setPos(engine::Vector2 p) {
    if (canvasScreenSpace)
        if (engine::Camera* cam = mainCam()) {
            engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
            p = {world.x, world.y};
        }
    transform()->setPosition({p.x, p.y, 0});
}

engine::Vector2 DraggableItemV2::fingerPos() const { return DragSupport::FingerPos(supportMultiTouch, pointerId); }

engine::Vector3 DraggableItemV2::StartInWorld() const {
    if (engine::GameObject* startCanvas = _startCanvas.tryGet()) {
        engine::Vector3 w = startCanvas->transform()->TransformPoint(_startInCanvas);
        return {w.x, w.y, 0};
    }
    return {startPos.x, startPos.y, 0};
}

void DraggableItemV2::Start() {
    if (useRb2d) rb = GetComponent<engine::Rigidbody2D>();
    if (constrainPosition) {
        canvas = engine::GameObject::Find("Canvas");
        MeasureArea();
    }
    engine::Vector3 p = transform()->position();
    startPos = {p.x, p.y};
    if (auto* c = GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = c->rootCanvas();
        _startCanvas = root->gameObject();
        _startInCanvas = root->transform()->InverseTransformPoint(p);
    }
}

void DraggableItemV2::MeasureArea() {
    constrantsRect2 = DragSupport::Measure(DragSupport::FindCanvas(canvas), constaintsRect.tryGet(), canvasScreenSpace,
                                           constrantsRect2);
}

void DraggableItemV2::ConstraintUpdate() {
    if (!constrainPosition) return;
    setPos(DragSupport::Clamp(pos(), constrantsRect2, constaintsRect.tryGet(), canvas.tryGet(), canvasScreenSpace));
}

void DraggableItemV2::OnPointerDown(engine::PointerEventData& eventData) {
    pointerId = eventData.pointerId;
    if (constrainPosition) MeasureArea();
    offset = pos() - fingerPos();
    dragging = true;
    DragStartedEvent.Invoke();
    if (t.valid()) t.Kill(false);
    if (useRb2d)
        if (engine::Rigidbody2D* body = rb.tryGet()) {
            body->setVelocity({});
            body->setAngularVelocity(0);
        }
    if (moveFrontOnDrag) transform()->SetAsLastSibling();
}

engine::Vector2 DraggableItemV2::FollowTarget() {
    engine::Vector2 finger = fingerPos();
    engine::Vector2 now = pos();
    switch (dragType) {
        case DragType::Horizontal: return {offset.x + finger.x, now.y};
        case DragType::Vertical: return {now.x, offset.y + finger.y};
        case DragType::Both: break;
    }
    return offset + finger;
}

void DraggableItemV2::Update() {
    if (!dragging || useRb2d) return;
    engine::Vector2 target = FollowTarget();
    if (constrainPosition)
        target = DragSupport::Clamp(target, constrantsRect2, constaintsRect.tryGet(), canvas.tryGet(), canvasScreenSpace);
    setPos(target);
}

void DraggableItemV2::FixedUpdate() {
    if (!dragging || !useRb2d) return;
    engine::Rigidbody2D* body = rb.tryGet();
    if (!body) return;
    engine::Vector2 target = FollowTarget();
    if (canvasScreenSpace)
        if (engine::Camera* cam = mainCam()) {
            engine::Vector3 w = cam->ScreenToWorldPoint({target.x, target.y, 0});
            target = {w.x, w.y};
        }
    body->MovePosition(target);
}

void DraggableItemV2::OnPointerUp(engine::PointerEventData&) { Release(); }

void DraggableItemV2::OnPointerUp() { Release(); }

void DraggableItemV2::Release() {
    dragging = false;
    DragEndedEvent.Invoke();
    if (enabled() && autoResetPosOnRelease) ResetPosition();
}

void DraggableItemV2::Enable() { setEnabled(true); }

void DraggableItemV2::Disable() {
    setEnabled(false);
    OnPointerUp();
}

void DraggableItemV2::ResetPosition() {
    if (autoResetSound)
        if (AudioManager* audio = AudioManager::instance()) audio->Play(autoResetSound, false, false);
    if (t.valid()) t.Kill(false);
    CanvasPlace from = CanvasPlace::Of(transform());
    engine::Ref<DraggableItemV2> self(this);
    t = engine::Tweens::Value(0.0f, 1.0f, autoResetDur, [self, from](float k) {
            DraggableItemV2* item = self.tryGet();
            if (!item) return;
            engine::Vector3 a = from.World();
            item->transform()->setPosition(a + (item->StartInWorld() - a) * k);
        }).SetTarget(gameObject());
}

void DraggableItemV2::Describe(engine::TypeBuilder<DraggableItemV2>& t) {
    t.Field("DragStartedEvent", &DraggableItemV2::DragStartedEvent)
        .Field("DragEndedEvent", &DraggableItemV2::DragEndedEvent)
        .Field("dragType", &DraggableItemV2::dragType)
        .Field("constrainPosition", &DraggableItemV2::constrainPosition)
        .Field("constaintsRect", &DraggableItemV2::constaintsRect)
        .Field("dragging", &DraggableItemV2::dragging)
        .Field("useRb2d", &DraggableItemV2::useRb2d)
        .Field("canvasScreenSpace", &DraggableItemV2::canvasScreenSpace)
        .Field("supportMultiTouch", &DraggableItemV2::supportMultiTouch)
        .Field("autoResetPosOnRelease", &DraggableItemV2::autoResetPosOnRelease)
        .Field("autoResetDur", &DraggableItemV2::autoResetDur)
        .Field("autoResetSound", &DraggableItemV2::autoResetSound)
        .Field("moveFrontOnDrag", &DraggableItemV2::moveFrontOnDrag)
        .Method("Enable", &DraggableItemV2::Enable)
        .Method("Disable", &DraggableItemV2::Disable)
        .Method("ResetPosition", &DraggableItemV2::ResetPosition)
        .Method("ConstraintUpdate", &DraggableItemV2::ConstraintUpdate);
}

ENGINE_REGISTER_COMPONENT(DraggableItemV2);

}  // namespace game
