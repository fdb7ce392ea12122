#pragma once
// What both drag components are: from a press on the item to its release it follows that
// pointer horizontally, vertically or freely, optionally inside a rectangle, optionally moving
// the object's 2D body at physics steps instead of the object, optionally sliding back to where
// it started when released. Levels listen to its events, read `dragging`, switch it with
// Enable / Disable and send it back with ResetPosition; they never move it while it is dragged.
//
// Working space ("pos"): the moved object's world x, y, which for an item on a screen-overlay
// canvas are screen pixels; with canvasScreenSpace the world position seen through the main
// camera as screen pixels.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SceneEvent.h"
#include "game/core/toolkit/DragSupport.h"
#include "game/core/toolkit/PointerEventReceiver.h"

namespace game {

class DraggableBase : public PointerEventReceiver {
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };

    // Raised when a press starts a drag (dragging is already true).
    engine::SceneEvent<> DragStartedEvent;
    // Raised when the drag ends: a release, or Disable (also with no drag in progress).
    engine::SceneEvent<> DragEndedEvent;

    DragType dragType = DragType::Both;
    bool constrainPosition = false;
    engine::Ref<engine::RectTransform> constaintsRect;
    bool dragging = false;
    bool useRb2d = false;
    bool canvasScreenSpace = false;
    bool supportMultiTouch = false;
    bool autoResetPosOnRelease = false;
    float autoResetDur = 1;
    engine::AudioClip autoResetSound;
    bool moveFrontOnDrag = false;
    // Where the slide back goes (x, y). A level may write it where the form exposes it.
    engine::Vector2 startPos;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A drag movement: the item follows the finger at once, then the calls the scene bound to
    // the drag run, so that they see where it is now.
    void OnDrag(engine::PointerEventData& eventData) override;
    // The release without pointer data, as level code ends a drag.
    void OnPointerUp();

    void Enable();
    // Disables the component, then ends the drag (DragEndedEvent, no slide back).
    void Disable();
    // Slides back to the start over autoResetDur (the tween library's default ease).
    void ResetPosition();
    // The world point the world-space slide back aims at.
    virtual engine::Vector3 StartInWorld() const;

    engine::Vector2 pos();
    void setPos(engine::Vector2 p);
    engine::Camera* mainCam();
    engine::Vector2 fingerPos() const;

    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<DraggableBase>& t);

protected:
    // The object the drag moves.
    virtual engine::Transform* Moved() const { return transform(); }
    // At the press, before the drag starts.
    virtual void BeginDrag() {}
    // Added to the followed point each frame of a free drag (not with a body).
    virtual engine::Vector2 FingerOffset() { return {}; }
    // The slide back once the sound played and any earlier slide stopped.
    virtual engine::Tween SlideBack();

    // The parts of Start both forms share: the body, the constraint area, and the start's place
    // on the root canvas (so that the slide back follows a canvas that moves).
    void PrepareDrag();
    void RememberCanvasPlace(engine::Vector3 world);
    void MeasureArea();
    engine::Vector2 Clamped(engine::Vector2 target);

    engine::Ref<engine::GameObject> _startCanvas;
    engine::Vector3 _startInCanvas;
    engine::Tween t;

private:
    engine::Vector2 FollowTarget();
    void Follow();
    void Release();

    DragSupport::Area constrantsRect2;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector2 offset;
    engine::Ref<engine::Camera> _mainCam;
    int pointerId = -1;
    engine::Ref<engine::GameObject> canvas;
    // The frame in which the item last followed the finger; it follows once a frame.
    int followedFrame = -1;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DraggableBase::DragType, {"Horizontal", game::DraggableBase::DragType::Horizontal},
                  {"Vertical", game::DraggableBase::DragType::Vertical},
                  {"Both", game::DraggableBase::DragType::Both});
