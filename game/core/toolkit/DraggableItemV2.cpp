#include "game/core/toolkit/DraggableItemV2.h"

#include "engine/ui/Canvas.h"
#include "game/core/audio/AudioManager.h"

namespace game {

engine::Camera* DraggableItemV2::mainCam() {
    if (!_mainCam) _mainCam = engine::Camera::main();
    return _mainCam.tryGet();
}

engine::Vector2 DraggableItemV2::pos() { return DragSupport::WorkPos(transform()->position(), canvasScreenSpace ? mainCam() : nullptr); }

void DraggableItemV2::setPos(engine::Vector2 p) { transform()->setPosition(DragSupport::WorldOf(p, canvasScreenSpace ? mainCam() : nullptr)); }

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
    if (useRb2d) DragSupport::Halt(rb.tryGet());
    if (moveFrontOnDrag) transform()->SetAsLastSibling();
}

engine::Vector2 DraggableItemV2::FollowTarget() {
    return DragSupport::Follow(static_cast<int>(dragType), offset, fingerPos(), pos());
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
    // The body lives in world space; a screen-space target goes through the camera as setPos does.
    engine::Vector3 target = DragSupport::WorldOf(FollowTarget(), canvasScreenSpace ? mainCam() : nullptr);
    body->MovePosition({target.x, target.y});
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
    t = DragSupport::SlideBack(this, autoResetDur, [](engine::Component* c) { return static_cast<DraggableItemV2*>(c)->StartInWorld(); });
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
