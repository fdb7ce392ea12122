/*
 * Moves an item with the pointer that pressed it and can slide it back to its start on release. A
 * press records the pointer and the offset between item and finger; from then on Update and OnDrag
 * place a plain item, while FixedUpdate moves a physics body. Release ends the drag and may start
 * the slide, which the next press stops. Positions pass through pos and setPos, which must agree
 * on the working space.
 */
#include "game/core/toolkit/DraggableBase.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/ReturnTrip.h"

namespace game {

// --- positions ---

engine::Camera* DraggableBase::mainCam() {
    // Looked up again once the remembered camera is gone.
    if (!_mainCam) _mainCam = engine::Camera::main();
    return _mainCam.tryGet();
}

engine::Vector2 DraggableBase::pos() {
    // Without a camera the working space is plain world x and y; setPos makes the same choice, so
    // a position read here can be written back unchanged in x and y.
    return DragSupport::WorkPos(Moved()->position(), canvasScreenSpace ? mainCam() : nullptr);
}

void DraggableBase::setPos(engine::Vector2 p) {
    Moved()->setPosition(DragSupport::WorldOf(p, canvasScreenSpace ? mainCam() : nullptr));
}

engine::Vector2 DraggableBase::fingerPos() const { return DragSupport::FingerPos(supportMultiTouch, pointerId); }

// The start is mapped through the canvas at each call, so it follows a canvas that has moved;
// startPos serves when no canvas was remembered or it is gone. Depth is flattened to 0 either way.
engine::Vector3 DraggableBase::StartInWorld() const {
    if (engine::GameObject* startCanvas = _startCanvas.tryGet()) {
        engine::Vector3 w = startCanvas->transform()->TransformPoint(_startInCanvas);
        return {w.x, w.y, 0};
    }
    return {startPos.x, startPos.y, 0};
}

// --- set-up ---

void DraggableBase::PrepareDrag() {
    if (useRb2d) rb = GetComponent<engine::Rigidbody2D>();
    if (constrainPosition) {
        canvas = engine::GameObject::Find("Canvas");
        MeasureArea();
    }
}

void DraggableBase::RememberCanvasPlace(engine::Vector3 world) {
    // With no canvas above, both fields stay as they were.
    if (auto* c = GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = c->rootCanvas();
        _startCanvas = root->gameObject();
        _startInCanvas = root->transform()->InverseTransformPoint(world);
    }
}

void DraggableBase::MeasureArea() {
    // The old area is passed in so that it survives when the canvas or the rectangle is missing.
    constrantsRect2 = DragSupport::Measure(DragSupport::FindCanvas(canvas), constaintsRect.tryGet(), canvasScreenSpace,
                                           constrantsRect2);
}

engine::Vector2 DraggableBase::Clamped(engine::Vector2 target) {
    if (!constrainPosition) return target;
    return DragSupport::Clamp(target, constrantsRect2, constaintsRect.tryGet(), canvas.tryGet(), canvasScreenSpace);
}

// --- the drag ---

void DraggableBase::OnPointerDown(engine::PointerEventData& eventData) {
    // Stored first because fingerPos, used for the offset below, looks the touch up by this id.
    pointerId = eventData.pointerId;
    BeginDrag();
    // Measured again at each press, as the canvas or the rectangle may have changed since set-up.
    if (constrainPosition) MeasureArea();
    // Keeping this distance stops the item from jumping its centre to the finger: an item at x 50
    // pressed at x 47 stays 3 ahead of it.
    offset = pos() - fingerPos();
    dragging = true;
    DragStartedEvent.Invoke();
    // Stopped where it stands, not sent to its end.
    if (t.valid()) t.Kill(false);
    ReturnTrip::End(this);
    if (useRb2d) DragSupport::Halt(rb.tryGet());
    if (moveFrontOnDrag) transform()->SetAsLastSibling();
}

engine::Vector2 DraggableBase::FollowTarget() {
    return DragSupport::Follow(static_cast<int>(dragType), offset, fingerPos(), pos());
}

void DraggableBase::Follow() {
    // OnDrag and Update can both arrive in one frame; the first moves the item and the later call
    // does nothing.
    if (followedFrame == engine::Time::frameCount()) return;
    followedFrame = engine::Time::frameCount();
    engine::Vector2 extra = FingerOffset();
    setPos(Clamped(FollowTarget() + extra));
}

void DraggableBase::OnDrag(engine::PointerEventData&) {
    if (dragging && !useRb2d) Follow();
    Dispatch(EventTriggerType::Drag);
}

void DraggableBase::Update() {
    // A physics body is left to FixedUpdate, so that the two do not both move it.
    if (!dragging || useRb2d) return;
    Follow();
}

void DraggableBase::FixedUpdate() {
    if (!dragging || !useRb2d) return;
    engine::Rigidbody2D* body = rb.tryGet();
    if (!body) return;
    // The body lives in world space; a screen-space target goes through the camera as setPos does.
    engine::Vector3 target = DragSupport::WorldOf(FollowTarget(), canvasScreenSpace ? mainCam() : nullptr);
    body->MovePosition({target.x, target.y});
}

void DraggableBase::OnPointerUp(engine::PointerEventData&) { Release(); }

void DraggableBase::OnPointerUp() { Release(); }

void DraggableBase::Release() {
    // Cleared before the event, so listeners already see the drag as over.
    dragging = false;
    DragEndedEvent.Invoke();
    if (enabled() && autoResetPosOnRelease) ResetPosition();
}

void DraggableBase::Enable() { setEnabled(true); }

void DraggableBase::Disable() {
    // Disabled before the release, because Release slides the item back only while the component
    // is enabled. DragEndedEvent is still raised.
    setEnabled(false);
    OnPointerUp();
}

// --- the slide back ---

void DraggableBase::ResetPosition() {
    if (autoResetSound)
        if (AudioManager* audio = AudioManager::instance()) audio->Play(autoResetSound, false, false);
    // An earlier slide is stopped first; otherwise two would set the position at once.
    if (t.valid()) t.Kill(false);
    t = SlideBack();
}

engine::Tween DraggableBase::SlideBack() {
    // The cast relies on the step being handed the component passed here as the owner.
    return DragSupport::SlideBack(this, autoResetDur,
                                  [](engine::Component* c) { return static_cast<DraggableBase*>(c)->StartInWorld(); });
}

void DraggableBase::Describe(engine::TypeBuilder<DraggableBase>& t) {
    t.Base<PointerEventReceiver>()
        .Field("DragStartedEvent", &DraggableBase::DragStartedEvent)
        .Field("DragEndedEvent", &DraggableBase::DragEndedEvent)
        .Field("dragType", &DraggableBase::dragType)
        .Field("constrainPosition", &DraggableBase::constrainPosition)
        .Field("constaintsRect", &DraggableBase::constaintsRect)
        .Field("dragging", &DraggableBase::dragging)
        .Field("useRb2d", &DraggableBase::useRb2d)
        .Field("canvasScreenSpace", &DraggableBase::canvasScreenSpace)
        .Field("supportMultiTouch", &DraggableBase::supportMultiTouch)
        .Field("autoResetPosOnRelease", &DraggableBase::autoResetPosOnRelease)
        .Field("autoResetDur", &DraggableBase::autoResetDur)
        .Field("autoResetSound", &DraggableBase::autoResetSound)
        .Field("moveFrontOnDrag", &DraggableBase::moveFrontOnDrag)
        .Method("Enable", &DraggableBase::Enable)
        .Method("Disable", &DraggableBase::Disable)
        .Method("ResetPosition", &DraggableBase::ResetPosition);
}

}  // namespace game
